#pragma once

namespace Panko {
struct PanelState;
}

namespace Standin {

/// Gives the panel the title, size and items of one of the module's layouts (see docs/dialog-layouts.md).
/// Throws std::out_of_range when there is no such layout, and std::invalid_argument when it is malformed.
void LoadLayout(int layoutId, Panko::PanelState& panel);

}  // namespace Standin
