#include "editing/TactoPaletteItem.h"

#include "editing/EditActionBase.h"
#include "geometry/services/IndexedStrings.h"

namespace Editing {
namespace {

constexpr int TooltipList = 32800;
constexpr int TextList = 32801;

/// The command ids run parallel to the icons.
constexpr std::int32_t FirstCommandId = 4050;

}  // namespace

std::int32_t TactoPaletteItem::GetCommandId() const
{
    return FirstCommandId + GetIconId() - static_cast<std::int32_t>(PaletteIcon::InsertNode);
}

VM::UniString TactoPaletteItem::GetText() const
{
    return LoadIndexedString(TextList, text);
}

VM::UniString TactoPaletteItem::GetTooltip() const
{
    return LoadIndexedString(TooltipList, text);
}

bool TactoPaletteItem::Run()
{
    return action.Execute() != ErrCancelled;
}

}  // namespace Editing
