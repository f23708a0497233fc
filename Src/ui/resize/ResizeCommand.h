#pragma once

namespace Editing {

/// Lets the user pick two connections, and resizes the elements on the path between them.
void RunResizeMEPElements();

}  // namespace Editing
