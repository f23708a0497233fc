#pragma once

#include "host/dialogs/EventSource.h"
#include "host/dialogs/Item.h"

namespace Panko {

class AttributeList;
class AttributeListCheckItem;
class AttributeListLengthItem;
class AttributeListSelectionItem;

/// One row of an attribute list: a label and a value. It shows once it has been added to a list.
class AttributeListItem {
public:
    AttributeListItem(const AttributeListItem&) = delete;
    AttributeListItem& operator=(const AttributeListItem&) = delete;
    virtual ~AttributeListItem();

    void Enable(bool enabled);
    /// A row that is not editable shows its value and takes no input.
    void SetEditable(bool editable);

    /// For the host.
    const std::shared_ptr<ItemState>& GetState() const { return state; }

protected:
    AttributeListItem();

private:
    std::shared_ptr<ItemState> state;
};

class AttributeListItemObserver : public Observer {
public:
    virtual VM::UniString GetTooltip(const AttributeListItem&) const { return {}; }
};

class AttributeListSelectionItemObserver : public AttributeListItemObserver {
public:
    virtual void SelectionChanged(AttributeListSelectionItem& source) = 0;
};

/// A row that offers entries, counted from 1.
class AttributeListSelectionItem : public AttributeListItem,
                                   public EventSource<AttributeListSelectionItemObserver> {
public:
    AttributeListSelectionItem();

    void AppendItem(const VM::UniString& text, bool enabled = true);
    int GetSelectedItem() const;
    void SelectItem(int item);
};

class AttributeListCheckItemObserver : public AttributeListItemObserver {
public:
    virtual void CheckChanged(AttributeListCheckItem& source) = 0;
};

class AttributeListCheckItem : public AttributeListItem, public EventSource<AttributeListCheckItemObserver> {
public:
    AttributeListCheckItem();

    bool IsChecked() const;
    void SetChecked(bool checked);
};

class AttributeListLengthItemObserver : public AttributeListItemObserver {
public:
    virtual void LengthChanged(AttributeListLengthItem& source) = 0;
};

class AttributeListLengthItem : public AttributeListItem,
                                public EventSource<AttributeListLengthItemObserver> {
public:
    AttributeListLengthItem();

    double GetValue() const;
    void SetValue(double value);
    void SetMin(double minimum);
};

class AttributeListObserver : public Observer {
public:
    virtual void ListHeightChanged(AttributeList& source, int height) = 0;
};

/// A list of labelled settings, one a row.
class AttributeList : public Item, public EventSource<AttributeListObserver> {
public:
    using Item::Item;

    /// The list does not own the row; a row that is destroyed leaves it.
    void AddItem(AttributeListItem& row, const VM::UniString& label);
    /// Lays the rows out and tells the observers the height that they need.
    void FullRefreshList();
};

}  // namespace Panko
