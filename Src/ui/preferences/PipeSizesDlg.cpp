/*
 * Adds a description column and a resizable panel to the size table of SizesDlg. The base class
 * keeps the entries and calls the overridden ShowEntry and ShowEditors, which do its part first
 * and then the description's. Changes of the header or the panel end in LayOutColumns, which
 * places both columns and their editors from one remembered width.
 */
#include "ui/preferences/PipeSizesDlg.h"

#include "host/core/Resources.h"
#include "ui/preferences/AddValueDlg.h"

#include <algorithm>

namespace UI {

namespace {

constexpr int PipeSizesLayout = 7003;
constexpr int AddPipeSizeLayout = 7006;
constexpr int HeadingList = 7010;

constexpr int DescriptionColumn = 2;
constexpr int NarrowestColumn = 10;

/// As the user left it in the last pipe dialog. It is not saved.
int sizeColumnWidth = 70;

class AddPipeSizeDlg : public AddValueDlg {
public:
    explicit AddPipeSizeDlg(SizesDlg& owner)
        : AddValueDlg(AddPipeSizeLayout, Panko::NumberFormat::Length), owner(owner)
    {
    }

private:
    // The size alone decides whether the entry is refused, whatever the description.
    bool Add(double size) override { return owner.AddSize(size, description.GetText()); }

    Panko::MultiLineEdit description{dialog, 6};
    SizesDlg& owner;
};

Panko::HeaderItem MakeHeaderItem(int column)
{
    return {.text = RSGetIndString(HeadingList, column), .resizable = true, .minimumWidth = NarrowestColumn};
}

}  // namespace

PipeSizesDlg::PipeSizesDlg() : SizesDlg({.id = PipeSizesLayout, .listItem = 5, .addItem = 6, .removeItem = 7})
{
    list.SetHeader({MakeHeaderItem(SizeColumn), MakeHeaderItem(DescriptionColumn)});
    list.SetHeaderItemArrowType(SizeColumn, Panko::ArrowType::Descending);
    descriptionEditor.Hide();
    list.SetOnTabItem(DescriptionColumn, descriptionEditor);

    // The list is not attached here because SizesDlg has done so, which also covers
    // ListBoxHeaderItemResized.
    descriptionEditor.Attach(*this);
    dialog.Attach(*this);
}

void PipeSizesDlg::AskForNewSize()
{
    AddPipeSizeDlg(*this).Invoke();
}

void PipeSizesDlg::ShowEntry(int row, const MEPSizeType& entry)
{
    SizesDlg::ShowEntry(row, entry);
    list.SetTabItemText(row, DescriptionColumn, entry.name);
}

void PipeSizesDlg::ShowEditors(const MEPSizeType& entry)
{
    SizesDlg::ShowEditors(entry);
    descriptionEditor.SetText(entry.name);
    list.SetOnTabItem(DescriptionColumn, descriptionEditor);
    descriptionEditor.Show();
}

void PipeSizesDlg::TextEditChanged(Panko::TextEdit&)
{
    if (MEPSizeType* entry = GetSelectedEntry()) {
        entry->name = descriptionEditor.GetText();
        ShowEntry(list.GetSelectedItem(), *entry);
    }
}

void PipeSizesDlg::ListBoxHeaderItemResized(Panko::SingleSelListBox&, int)
{
    sizeColumnWidth = list.GetHeaderItemSize(SizeColumn);
    LayOutColumns();
}

void PipeSizesDlg::PanelOpened(Panko::Panel&)
{
    LayOutColumns();
}

void PipeSizesDlg::PanelResized(Panko::Panel& source, int dh, int dv)
{
    // Comes before the layout at the end, which takes the row width from the list.
    list.Resize(dh, dv);
    addButton.Move(dh, 0);
    removeButton.Move(dh, 0);
    okButton.Move(dh, dv);
    cancelButton.Move(dh, dv);
    separator.Move(0, dv);
    separator.Resize(dh, 0);
    PanelResizeExited(source, dh, dv);
}

void PipeSizesDlg::PanelResizeExited(Panko::Panel&, int dh, int)
{
    // Shrinking the panel lowers the remembered width itself, so widening it again does not bring
    // the old split back.
    if (dh < 0) sizeColumnWidth = GetFittingSizeColumnWidth();
    LayOutColumns();
}

int PipeSizesDlg::GetFittingSizeColumnWidth() const
{
    // Keeps NarrowestColumn free for the description: a remembered width of 70 in rows 60 wide
    // gives 50.
    return std::min(sizeColumnWidth, list.GetItemWidth() - NarrowestColumn);
}

void PipeSizesDlg::LayOutColumns()
{
    const int rowWidth = list.GetItemWidth();
    const int split = GetFittingSizeColumnWidth();
    // With a split of 50 in rows of 60, the columns take 0 to 49 and 50 to 60, and the editors
    // become 47 and 9 wide.
    list.SetTabField(SizeColumn, 0, split - 1);
    list.SetTabField(DescriptionColumn, split, rowWidth);
    sizeEditor.SetWidth(split - 1 - EditorMargin);
    descriptionEditor.SetWidth(rowWidth - split - 1);
}

}  // namespace UI
