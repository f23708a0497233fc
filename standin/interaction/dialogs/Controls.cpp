#include "host/dialogs/Buttons.h"
#include "host/dialogs/Edits.h"
#include "host/dialogs/UserControls.h"
#include "standin/interaction/dialogs/ItemState.h"

#include <algorithm>
#include <stdexcept>

namespace Panko {

namespace {

/// Passes the user's changes of the control on to one operation of its observers.
template <class Control, class ObserverType>
void ForwardChanges(Control& control, void (ObserverType::*operation)(Control&))
{
    control.GetState().notify = [&control, operation](UserEvent) {
        control.ForEachObserver([&](ObserverType& observer) { (observer.*operation)(control); });
    };
}

}  // namespace

Item::Item(Panel& panel, int number) : state(panel.GetState().FindItem(number))
{
    if (!state)
        throw std::out_of_range("dialog \"" + panel.GetState().title + "\" has no item " +
                                std::to_string(number));
}

Item::Item(Panel& panel, const Rect& rect) : state(panel.GetState().AddItem(ItemKind::Tab, 0, rect)) {}

Item::~Item()
{
    state->notify = nullptr;
}

bool Item::IsEnabled() const
{
    return state->enabled;
}
void Item::Enable(bool enabled)
{
    state->enabled = enabled;
}
bool Item::IsVisible() const
{
    return state->visible;
}
void Item::Show(bool visible)
{
    state->visible = visible;
}

void Item::SetFocus()
{
    if (const auto panel = state->panel.lock()) panel->focus = state;
}

Rect Item::GetRect() const
{
    return state->rect;
}
void Item::SetRect(const Rect& rect)
{
    state->rect = rect;
}
void Item::SetPosition(int x, int y)
{
    Move(x - state->rect.left, y - state->rect.top);
}
void Item::SetWidth(int width)
{
    state->rect.width = width;
}
void Item::Move(int dh, int dv)
{
    state->rect = state->rect.Moved(dh, dv);
}

void Item::Resize(int dh, int dv)
{
    state->rect.width += dh;
    state->rect.height += dv;
}

VM::UniString TextItem::GetText() const
{
    return GetState().caption;
}
void TextItem::SetText(const VM::UniString& text)
{
    GetState().caption = text;
}
void IconItem::SetImageId(int imageId)
{
    GetState().imageId = imageId;
}
void ProgressBar::SetValue(int percent)
{
    GetState().value = percent;
}

SimpleTab::SimpleTab(Panel& panel, const Rect& rect) : Item(panel, rect)
{
    GetState().checked = true;
}

Button::Button(Panel& panel, int number) : TextItem(panel, number)
{
    ForwardChanges(*this, &ButtonItemObserver::ButtonClicked);
}

CheckItem::CheckItem(Panel& panel, int number) : TextItem(panel, number)
{
    ForwardChanges(*this, &CheckItemObserver::CheckItemChanged);
}

bool CheckItem::IsChecked() const
{
    return GetState().checked;
}
void CheckItem::SetChecked(bool checked)
{
    GetState().checked = checked;
}

bool GroupedItem::IsSelected() const
{
    return GetState().checked;
}
void GroupedItem::Select()
{
    GetState().SelectInGroup();
}

RadioItem::RadioItem(Panel& panel, int number) : GroupedItem(panel, number)
{
    ForwardChanges(*this, &RadioItemObserver::RadioItemChanged);
}

PushMenuRadio::PushMenuRadio(Panel& panel, int number) : GroupedItem(panel, number)
{
    ForwardChanges(*this, &PushMenuObserver::PushMenuRadioChanged);
}

int PushMenuRadio::GetSelectedItem() const
{
    return GetState().selected;
}

void PushMenuRadio::SelectItem(int item)
{
    if (GetState().HasEntry(item)) GetState().selected = item;
}

void PushMenuRadio::EnableItem(int item, bool enabled)
{
    if (GetState().HasEntry(item)) GetState().entries[item - 1].enabled = enabled;
}

RealEdit::RealEdit(Panel& panel, int number) : Item(panel, number)
{
    ForwardChanges(*this, &RealEditObserver::RealEditChanged);
}

double RealEdit::GetValue() const
{
    return GetState().value;
}
void RealEdit::SetValue(double value)
{
    GetState().value = value;
}

TextEdit::TextEdit(Panel& panel, int number) : Item(panel, number)
{
    ForwardChanges(*this, &TextEditObserver::TextEditChanged);
}

VM::UniString TextEdit::GetText() const
{
    return GetState().text;
}
void TextEdit::SetText(const VM::UniString& text)
{
    GetState().text = text;
}

int EntryItem::GetItemCount() const
{
    return static_cast<int>(GetState().entries.size());
}

void EntryItem::AppendItem(const VM::UniString& text, int value, FontStyle style)
{
    ItemState& item = GetState();
    item.entries.push_back({.texts = {text}, .value = value, .style = style});
    if (item.kind == ItemKind::PopUp && item.selected == 0) item.selected = 1;
}

void EntryItem::DeleteAllItems()
{
    GetState().entries.clear();
    GetState().selected = 0;
}

VM::UniString EntryItem::GetItemText(int item) const
{
    return GetState().HasEntry(item) ? GetState().entries[item - 1].texts.front() : "";
}

int EntryItem::GetItemValue(int item) const
{
    return GetState().HasEntry(item) ? GetState().entries[item - 1].value : 0;
}

bool EntryItem::IsItemEnabled(int item) const
{
    return GetState().HasEntry(item) && GetState().entries[item - 1].enabled;
}

void EntryItem::EnableItem(int item, bool enabled)
{
    if (GetState().HasEntry(item)) GetState().entries[item - 1].enabled = enabled;
}

int EntryItem::GetSelectedItem() const
{
    return GetState().selected;
}
void EntryItem::SelectItem(int item)
{
    GetState().selected = GetState().HasEntry(item) ? item : 0;
}

PopUp::PopUp(Panel& panel, int number) : EntryItem(panel, number)
{
    ForwardChanges(*this, &PopUpObserver::PopUpChanged);
}

UserControl::UserControl(Panel& panel, int number) : EntryItem(panel, number)
{
    ForwardChanges(*this, &UserControlObserver::UserControlChanged);
}

int UserControl::GetValue() const
{
    return GetState().kind == ItemKind::Layers ? GetState().layerIndex : GetSelectedItem();
}

void UserControl::SetValue(int value)
{
    ItemState& item = GetState();
    if (item.kind != ItemKind::Layers) return SelectItem(value);

    item.layerIndex = value;
    const auto listed = std::ranges::find(item.entries, value, &Entry::value);
    SelectItem(static_cast<int>(listed - item.entries.begin()) + 1);
}

}  // namespace Panko
