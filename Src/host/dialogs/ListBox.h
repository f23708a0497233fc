#pragma once

#include "host/dialogs/PopUp.h"

namespace Panko {

class SingleSelListBox;

class ListBoxObserver : public Observer {
public:
    virtual void ListBoxSelectionChanged(SingleSelListBox&) {}
    /// The row has been selected already.
    virtual void ListBoxDoubleClicked(SingleSelListBox&, int /*row*/) {}
    virtual void ListBoxHeaderItemClicked(SingleSelListBox&, int /*column*/) {}
    virtual void ListBoxHeaderItemResized(SingleSelListBox&, int /*column*/) {}
};

enum class ArrowType { None = 0, Ascending = 1, Descending = 2 };

/// The heading of one column of a list box.
struct HeaderItem {
    VM::UniString text;
    bool pushable = false;
    bool resizable = false;
    int minimumWidth = 0;
};

/// A table of texts. Rows (the entries) and columns (the tab fields) count from 1.
class SingleSelListBox : public EntryItem, public EventSource<ListBoxObserver> {
public:
    SingleSelListBox(Panel& panel, int number);

    /// Inserts before the row, with the text in the first column. The selection stays on its row.
    void InsertItem(int row, const VM::UniString& text);
    /// Also clears the selection.
    void DeleteItem(int row);
    void SetTabItemText(int row, int column, const VM::UniString& text);

    /// Gives the list one column for each header item; without a header it has one column.
    void SetHeader(const VM::Array<HeaderItem>& items);
    ArrowType GetHeaderItemArrowType(int column) const;
    void SetHeaderItemArrowType(int column, ArrowType type);
    int GetHeaderItemSize(int column) const;
    /// The column's span within a row; its header item follows.
    void SetTabField(int column, int begin, int end);

    /// The width of a row.
    int GetItemWidth() const;
    void SetItemHeight(int height);
    /// Makes an edit the in-place editor of a column. The user reaches it only while a row is selected.
    void SetOnTabItem(int column, Item& editor);
};

}  // namespace Panko
