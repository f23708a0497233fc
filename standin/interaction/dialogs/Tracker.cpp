/*
 * Links tracker items to their tracker in both directions and keeps track of which item has the
 * input. An item points to at most one tracker, and the destructors on both sides undo the link,
 * so either may go first.
 */
#include "host/dialogs/Tracker.h"

#include "standin/interaction/dialogs/ActiveTracker.h"

#include <algorithm>

namespace Trakka {

TrackerItemBase::~TrackerItemBase()
{
    if (tracker) tracker->RemoveItem(*this);
}

void TrackerItemBase::BeginInput()
{
    if (tracker) tracker->selected = this;
}

void TrackerItemBase::EndInput()
{
    if (IsInInput()) tracker->selected = nullptr;
}

bool TrackerItemBase::IsInInput() const
{
    return tracker && tracker->selected == this;
}

Tracker::~Tracker()
{
    for (TrackerItemBase* item : items) item->tracker = nullptr;
    Standin::ActiveTracker::Forget(*this);
}

void Tracker::AddItem(TrackerItemBase& item)
{
    // Adding an item again moves it to the end and ends its input.
    if (item.tracker) item.tracker->RemoveItem(item);
    items.push_back(&item);
    item.tracker = this;
}

void Tracker::RemoveItem(TrackerItemBase& item)
{
    if (item.tracker != this) return;

    // EndInput reads item.tracker, so it has to run before the link is cleared.
    item.EndInput();
    std::erase(items, &item);
    item.tracker = nullptr;
}

void Tracker::SwapItems(TrackerItemBase& item, TrackerItemBase& other)
{
    if (&item == &other || item.tracker != this || other.tracker != this) return;

    // The item is taken out and put back right behind the other: moving A behind C turns A, B, C
    // into B, C, A.
    std::erase(items, &item);
    items.insert(std::ranges::find(items, &other) + 1, &item);
}

void Tracker::SetNextActivableItem()
{
    VM::Array<TrackerItemBase*> order = items;
    if (selected) {
        // The search starts behind the selected item and wraps round, without that item itself:
        // with B selected, A, B, C becomes C, A. If no candidate is left, the selection is
        // cleared.
        std::ranges::rotate(order, std::ranges::find(order, selected) + 1);
        order.pop_back();
    }
    const auto next = std::ranges::find_if(order, [](auto* item) { return item->enabled && item->visible; });
    selected = next == order.end() ? nullptr : *next;
}

bool Tracker::IsVisible() const
{
    const Standin::ActiveTracker* active = Standin::ActiveTracker::Current();
    return active && active->GetTracker() == this;
}

void Tracker::Refresh()
{
    for (TrackerItemBase* item : items) item->Synchronize();
}

}  // namespace Trakka
