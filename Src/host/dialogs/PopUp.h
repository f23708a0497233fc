#pragma once

#include "host/dialogs/EventSource.h"
#include "host/dialogs/Item.h"

namespace Panko {

class PopUp;

enum class FontStyle { Plain = 0, Marked = 0x30 };

/// An item that offers entries, counted from 1. Entry 0 stands for none.
class EntryItem : public Item {
public:
    using Item::Item;

    int GetItemCount() const;
    /// The value is the caller's own, to tell the entries apart by.
    void AppendItem(const VM::UniString& text, int value = 0, FontStyle style = FontStyle::Plain);
    /// Also clears the selection.
    void DeleteAllItems();
    /// Empty, 0 and false for an entry that does not exist.
    VM::UniString GetItemText(int item) const;
    int GetItemValue(int item) const;
    bool IsItemEnabled(int item) const;
    void EnableItem(int item, bool enabled);

    int GetSelectedItem() const;
    /// An entry that does not exist clears the selection.
    void SelectItem(int item);
};

class PopUpObserver : public Observer {
public:
    virtual void PopUpChanged(PopUp& source) = 0;
};

/// A popup that always shows an entry: the first, until another is selected.
class PopUp : public EntryItem, public EventSource<PopUpObserver> {
public:
    PopUp(Panel& panel, int number);
};

}  // namespace Panko
