#pragma once

namespace UI {

/// Asks for a file, and writes the defaults of the element tools into it as resource source text.
void RunExportDefaults();

}  // namespace UI
