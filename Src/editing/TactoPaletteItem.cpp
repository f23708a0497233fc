/*
 * Describes one palette entry to the host by ids and texts derived from its number, and passes a
 * run on to the edit action behind it.
 */
#include "editing/TactoPaletteItem.h"

#include "editing/EditActionBase.h"
#include "geometry/services/IndexedStrings.h"

namespace Editing {
namespace {

constexpr int TooltipList = 32800;
constexpr int TextList = 32801;

constexpr std::int16_t FirstIconId = 10000;
constexpr std::int32_t FirstCommandId = 4050;

/// From 0, for the first entry.
int PlaceOf(PaletteEntry entry)
{
    // MoveNode is 2, so its place is 1, its command 4051 and its icon 10001. The string lists take
    // the 2 itself.
    return static_cast<int>(entry) - static_cast<int>(PaletteEntry::InsertNode);
}

}  // namespace

std::int32_t TactoPaletteItem::GetCommandId() const
{
    return FirstCommandId + PlaceOf(entry);
}

std::int16_t TactoPaletteItem::GetIconId() const
{
    return static_cast<std::int16_t>(FirstIconId + PlaceOf(entry));
}

VM::UniString TactoPaletteItem::GetText() const
{
    return LoadIndexedString(TextList, entry);
}

VM::UniString TactoPaletteItem::GetTooltip() const
{
    return LoadIndexedString(TooltipList, entry);
}

bool TactoPaletteItem::Run()
{
    // Only a cancelled edit answers false; every other result code counts as run.
    return action.Execute() != ErrCancelled;
}

}  // namespace Editing
