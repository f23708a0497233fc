#pragma once

#include "host/core/Containers.h"
#include "host/core/Files.h"

// The libraries that are installed with the host.

namespace Ferro {

/// In the order of their names; nothing when the folder cannot be opened.
VM::Array<Location> ListFolder(const Location& folder);

}  // namespace Ferro

namespace Librix {

struct ProductVersion {
    int buildNumber = 0;
    int projectBuildNumber = 0;
    VM::UniString languageCode;
};

/// Whether the location is of the host's file type for libraries.
bool MatchLibraryFile(const Ferro::Location& location);
/// Zeros for a file that cannot be read.
ProductVersion ReadProductVersion(const Ferro::Location& file);

}  // namespace Librix
