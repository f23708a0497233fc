#pragma once

#include "host/dialogs/EventSource.h"
#include "host/dialogs/Item.h"

namespace Panko {

class Button;
class CheckItem;
class PushMenuRadio;
class RadioItem;

class ButtonItemObserver : public Observer {
public:
    virtual void ButtonClicked(Button& source) = 0;
};

class Button : public TextItem, public EventSource<ButtonItemObserver> {
public:
    Button(Panel& panel, int number);
};

class CheckItemObserver : public Observer {
public:
    /// The item has flipped already.
    virtual void CheckItemChanged(CheckItem& source) = 0;
};

class CheckItem : public TextItem, public EventSource<CheckItemObserver> {
public:
    CheckItem(Panel& panel, int number);

    bool IsChecked() const;
    void SetChecked(bool checked);
};

class CheckBox : public CheckItem {
public:
    using CheckItem::CheckItem;
};

/// A button that stays down.
class PushCheck : public CheckItem {
public:
    using CheckItem::CheckItem;
};

class IconPushCheck : public CheckItem {
public:
    using CheckItem::CheckItem;
};

/// An item of which at most one in its group is selected.
class GroupedItem : public TextItem {
public:
    using TextItem::TextItem;

    bool IsSelected() const;
    void Select();
};

class RadioItemObserver : public Observer {
public:
    /// Told for the radio that was pressed, also when it was selected before.
    virtual void RadioItemChanged(RadioItem& source) = 0;
};

class RadioItem : public GroupedItem, public EventSource<RadioItemObserver> {
public:
    RadioItem(Panel& panel, int number);
};

class RadioButton : public RadioItem {
public:
    using RadioItem::RadioItem;
};

class IconPushRadio : public RadioItem {
public:
    using RadioItem::RadioItem;
};

class PushMenuObserver : public Observer {
public:
    virtual void PushMenuRadioChanged(PushMenuRadio& source) = 0;
};

/// A radio with a menu of variants, counted from 1.
class PushMenuRadio : public GroupedItem, public EventSource<PushMenuObserver> {
public:
    PushMenuRadio(Panel& panel, int number);

    int GetSelectedItem() const;
    void SelectItem(int item);
    void EnableItem(int item, bool enabled);
};

}  // namespace Panko
