#pragma once

struct LibraryVersionInfo;

namespace Utility {

/// Describes the MEP library in the application's folder. One that is not installed has only its name.
LibraryVersionInfo GetLibraryVersionInfo();

}  // namespace Utility
