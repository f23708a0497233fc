#include "host/dialogs/AttributeList.h"

#include "standin/interaction/dialogs/ItemState.h"

namespace Panko {

namespace {

template <class Row, class ObserverType>
void SetUpRow(Row& row, ItemKind kind, void (ObserverType::*operation)(Row&))
{
    ItemState& state = *row.GetState();
    state.kind = kind;
    state.notify = [&row, operation](UserEvent) {
        row.ForEachObserver([&](ObserverType& observer) { (observer.*operation)(row); });
    };
    state.askTooltip = [&row] {
        std::string tooltip;
        row.ForEachObserver([&](ObserverType& observer) { tooltip += observer.GetTooltip(row); });
        return tooltip;
    };
}

}  // namespace

AttributeListItem::AttributeListItem() : state(std::make_shared<ItemState>()) {}

AttributeListItem::~AttributeListItem()
{
    state->notify = nullptr;
    state->askTooltip = nullptr;
}

void AttributeListItem::Enable(bool enabled)
{
    state->enabled = enabled;
}
void AttributeListItem::SetEditable(bool editable)
{
    state->editable = editable;
}

AttributeListSelectionItem::AttributeListSelectionItem()
{
    SetUpRow(*this, ItemKind::PopUp, &AttributeListSelectionItemObserver::SelectionChanged);
}

void AttributeListSelectionItem::AppendItem(const VM::UniString& text, bool enabled)
{
    GetState()->entries.push_back({.texts = {text}, .enabled = enabled});
}

int AttributeListSelectionItem::GetSelectedItem() const
{
    return GetState()->selected;
}

void AttributeListSelectionItem::SelectItem(int item)
{
    GetState()->selected = GetState()->HasEntry(item) ? item : 0;
}

AttributeListCheckItem::AttributeListCheckItem()
{
    SetUpRow(*this, ItemKind::Check, &AttributeListCheckItemObserver::CheckChanged);
}

bool AttributeListCheckItem::IsChecked() const
{
    return GetState()->checked;
}
void AttributeListCheckItem::SetChecked(bool checked)
{
    GetState()->checked = checked;
}

AttributeListLengthItem::AttributeListLengthItem()
{
    SetUpRow(*this, ItemKind::Number, &AttributeListLengthItemObserver::LengthChanged);
}

double AttributeListLengthItem::GetValue() const
{
    return GetState()->value;
}
void AttributeListLengthItem::SetValue(double value)
{
    GetState()->value = value;
}
void AttributeListLengthItem::SetMin(double minimum)
{
    GetState()->minimum = minimum;
}

void AttributeList::AddItem(AttributeListItem& row, const VM::UniString& label)
{
    row.GetState()->caption = label;
    GetState().rows.push_back(row.GetState());
}

void AttributeList::FullRefreshList()
{
    std::erase_if(GetState().rows, [](const auto& row) { return row.expired(); });
    const int height = static_cast<int>(GetState().rows.size()) * GetState().rowHeight;
    ForEachObserver([&](AttributeListObserver& observer) { observer.ListHeightChanged(*this, height); });
}

}  // namespace Panko
