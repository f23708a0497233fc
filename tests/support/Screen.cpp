#include "tests/support/Screen.h"

#include "host/dialogs/Tracker.h"
#include "standin/interaction/dialogs/ActiveTracker.h"
#include "standin/interaction/dialogs/ShownItem.h"

#include <stdexcept>

namespace Testing::Screen {

namespace {

std::vector<Standin::ShownItem> FrontItems()
{
    // Throws when no window is reachable; IsAnyWindowShown answers that case without throwing.
    return Standin::ListItems(Standin::GetReachableWindows().at(0));
}

Trakka::Tracker& GetTracker()
{
    const Standin::ActiveTracker* active = Standin::ActiveTracker::Current();
    if (!active || !active->GetTracker()) throw std::logic_error("no tracker is shown");
    active->GetTracker()->Refresh();
    return *active->GetTracker();
}

// The first field whose label starts with the given text wins, hidden ones included, so the text
// must be long enough to tell fields apart. A field of another type than asked for throws
// std::bad_cast.
template <class Field>
auto ReadField(std::string_view label)
{
    for (Trakka::TrackerItemBase* field : GetTracker().GetItems())
        if (field->GetText().starts_with(label))
            return dynamic_cast<Field&>(*field).GetProperty()->GetValue();
    throw std::out_of_range("the tracker has no field " + std::string(label));
}

}  // namespace

const Panko::ItemState& Item(int number)
{
    // A number that occurs in several windows gives the item of the earliest one.
    for (const Standin::Window& window : Standin::GetReachableWindows())
        if (const auto item = window->FindItem(number)) return *item;
    throw std::out_of_range("no window shows item " + std::to_string(number));
}

const Panko::ItemState& Item(std::string_view label)
{
    for (const Standin::ShownItem& shown : FrontItems())
        if (shown.GetLabel() == label) return *shown.item;
    throw std::out_of_range("the front window has no item " + std::string(label));
}

std::vector<std::string> Labels()
{
    std::vector<std::string> labels;
    for (const Standin::ShownItem& shown : FrontItems())
        if (!shown.GetLabel().empty()) labels.push_back(shown.GetLabel());
    return labels;
}

std::vector<int> DisabledItems()
{
    std::vector<int> numbers;
    for (const Standin::ShownItem& shown : FrontItems())
        if (!shown->enabled) numbers.push_back(shown->number);
    return numbers;
}

std::vector<std::string> Entries(const Panko::ItemState& item)
{
    std::vector<std::string> texts;
    // Only the first text of an entry is taken, and each entry must have one.
    for (const Panko::Entry& entry : item.entries) texts.push_back(entry.texts.front());
    return texts;
}

std::string SelectedEntry(const Panko::ItemState& item)
{
    // The selection counts from 1, so selected 1 is the text at index 0; without a valid selection
    // the result is empty.
    return item.HasEntry(item.selected) ? Entries(item).at(static_cast<std::size_t>(item.selected - 1)) : "";
}

bool IsAnyWindowShown()
{
    return !Standin::GetReachableWindows().empty();
}

std::vector<std::string> TrackerLabels()
{
    std::vector<std::string> labels;
    for (const Trakka::TrackerItemBase* field : GetTracker().GetItems())
        if (field->IsVisible()) labels.push_back(field->GetText());
    return labels;
}

double TrackerNumber(std::string_view field)
{
    return ReadField<Trakka::DoubleTrackerItemBase>(field);
}

std::string TrackerText(std::string_view field)
{
    return ReadField<Trakka::StringTrackerItem>(field);
}

std::string TrackerFocus()
{
    const Trakka::TrackerItemBase* field = GetTracker().GetSelectedItem();
    return field ? field->GetText() : "";
}

}  // namespace Testing::Screen
