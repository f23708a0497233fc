#include "standin/interaction/dialogs/ItemState.h"

#include <algorithm>

namespace Panko {

void ItemState::SelectInGroup()
{
    if (const auto holder = panel.lock())
        for (const auto& item : holder->items)
            if ((item->kind == ItemKind::Radio || item->kind == ItemKind::RadioMenu) && item->group == group)
                item->checked = false;
    checked = true;
}

void ItemState::Notify(UserEvent event) const
{
    // A copy, because a handler may destroy the handle that set the function.
    if (const auto handler = notify) handler(event);
}

std::shared_ptr<ItemState> PanelState::AddItem(ItemKind kind, int number, const Rect& rect)
{
    return items.emplace_back(std::make_shared<ItemState>(
        ItemState{.kind = kind, .number = number, .panel = weak_from_this(), .rect = rect}));
}

std::shared_ptr<ItemState> PanelState::FindItem(int number) const
{
    const auto found = std::ranges::find(items, number, &ItemState::number);
    return found == items.end() ? nullptr : *found;
}

}  // namespace Panko
