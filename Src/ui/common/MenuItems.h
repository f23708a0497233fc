#pragma once

#include <cstdint>

namespace UI {

/// Sets or clears the check mark of one of the module's menu items.
void SetMenuItemChecked(std::int16_t menuListId, std::int32_t index, bool checked);

}  // namespace UI
