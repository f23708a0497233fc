/*
 * Changes a menu item's check mark by reading its flags, altering one and writing them back.
 */
#include "ui/common/MenuItems.h"

#include "host/HostApi.h"

namespace UI {

void SetMenuItemChecked(std::int16_t menuListId, std::int32_t index, bool checked)
{
    const Interface::MenuItem item{menuListId, index};
    std::uint32_t flags = 0;
    // If the flags cannot be read, nothing is written, which would otherwise wipe the others.
    if (HostApi::InterfaceControl(Interface::GetMenuItemFlags{item, flags}) != NoError) return;

    flags = checked ? flags | Interface::MenuItemChecked : flags & ~Interface::MenuItemChecked;
    HostApi::InterfaceControl(Interface::SetMenuItemFlags{item, flags});
}

}  // namespace UI
