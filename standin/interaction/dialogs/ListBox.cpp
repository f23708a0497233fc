#include "host/dialogs/ListBox.h"

#include "standin/interaction/dialogs/ItemState.h"

#include <algorithm>

namespace Panko {

namespace {

constexpr int ScrollBarWidth = 18;

}  // namespace

SingleSelListBox::SingleSelListBox(Panel& panel, int number) : EntryItem(panel, number)
{
    GetState().columns.resize(1);
    GetState().notify = [this](UserEvent event) {
        ForEachObserver([&](ListBoxObserver& observer) {
            using enum UserEvent::Type;
            switch (event.type) {
            case Changed: return observer.ListBoxSelectionChanged(*this);
            case DoubleClicked: return observer.ListBoxDoubleClicked(*this, event.index);
            case HeaderClicked: return observer.ListBoxHeaderItemClicked(*this, event.index);
            case HeaderResized: return observer.ListBoxHeaderItemResized(*this, event.index);
            }
        });
    };
}

void SingleSelListBox::InsertItem(int row, const VM::UniString& text)
{
    ItemState& list = GetState();
    if (!list.HasEntry(row)) return AppendItem(text);

    list.entries.insert(list.entries.begin() + (row - 1), Entry{.texts = {text}});
    if (list.selected >= row) ++list.selected;
}

void SingleSelListBox::DeleteItem(int row)
{
    ItemState& list = GetState();
    if (!list.HasEntry(row)) return;

    list.entries.erase(list.entries.begin() + (row - 1));
    list.selected = 0;
}

void SingleSelListBox::SetTabItemText(int row, int column, const VM::UniString& text)
{
    std::vector<std::string>& texts = GetState().entries.at(row - 1).texts;
    texts.resize(GetState().columns.size());
    texts.at(column - 1) = text;
}

void SingleSelListBox::SetHeader(const VM::Array<HeaderItem>& items)
{
    GetState().columns.clear();
    for (const HeaderItem& item : items) GetState().columns.push_back({.header = item});
}

ArrowType SingleSelListBox::GetHeaderItemArrowType(int column) const
{
    return GetState().columns.at(column - 1).arrow;
}

void SingleSelListBox::SetHeaderItemArrowType(int column, ArrowType type)
{
    GetState().columns.at(column - 1).arrow = type;
}

int SingleSelListBox::GetHeaderItemSize(int column) const
{
    return GetState().columns.at(column - 1).width;
}

void SingleSelListBox::SetTabField(int column, int begin, int end)
{
    GetState().columns.at(column - 1).width = end - begin + 1;
}

int SingleSelListBox::GetItemWidth() const
{
    return GetRect().width - ScrollBarWidth;
}
void SingleSelListBox::SetItemHeight(int height)
{
    GetState().rowHeight = height;
}

void SingleSelListBox::SetOnTabItem(int column, Item& editor)
{
    int left = GetRect().left;
    for (int before = 1; before < column; ++before) left += GetHeaderItemSize(before);
    editor.SetPosition(left, GetRect().top + std::max(GetSelectedItem() - 1, 0) * GetState().rowHeight);

    if (const auto panel = GetState().panel.lock())
        editor.GetState().editedList = panel->FindItem(GetState().number);
}

}  // namespace Panko
