/*
 * Edits a table of sizes in a copy, `entries`, where row n of the list shows element n - 1. Adding
 * and removing go through Refill, which sorts the entries and rebuilds the rows; typing in the
 * editor changes the selected entry and its row alone. Derived classes supply the layout and the
 * dialog that asks for a new size, and that dialog calls back into AddSize.
 */
#include "ui/preferences/SizesDlg.h"

#include "geometry/Tolerance.h"
#include "ui/preferences/AddValueDlg.h"

#include <algorithm>

namespace UI {

namespace {

constexpr int DuctSizesLayout = 7002;
constexpr int CableSizesLayout = 7004;
constexpr int AddDuctSizeLayout = 7005;
constexpr int AddCableSizeLayout = 7007;

template <int LayoutId>
class AddSizeDlg : public AddValueDlg {
public:
    explicit AddSizeDlg(SizesDlg& owner) : AddValueDlg(LayoutId, Panko::NumberFormat::Length), owner(owner) {}

private:
    bool Add(double size) override { return owner.AddSize(size); }

    SizesDlg& owner;
};

using AddDuctSizeDlg = AddSizeDlg<AddDuctSizeLayout>;
using AddCableSizeDlg = AddSizeDlg<AddCableSizeLayout>;

}  // namespace

SizesDlg::SizesDlg(const Layout& layout)
    : OKCancelDlgBase(layout.id),
      list(dialog, layout.listItem),
      addButton(dialog, layout.addItem),
      removeButton(dialog, layout.removeItem)
{
    sizeEditor.Hide();
    sizeEditor.SetWidth(list.GetItemWidth() - EditorMargin);
    // Makes room for the in-place editor: one that is 16 high gives rows of 18.
    list.SetItemHeight(sizeEditor.GetRect().height + EditorMargin);
    list.SetOnTabItem(SizeColumn, sizeEditor);

    list.Attach(*this);
    sizeEditor.Attach(*this);
    addButton.Attach(*this);
    removeButton.Attach(*this);
}

bool SizesDlg::AddSize(double size, const std::string& description)
{
    const auto isSame = [size](const MEPSizeType& entry) { return Kelvra::IsEqualWithin(entry.size, size); };
    if (std::ranges::any_of(entries, isSame)) return false;

    entries.push_back({size, description});
    Refill();
    return true;
}

bool SizesDlg::Invoke(std::vector<MEPSizeType>& table)
{
    entries = table;
    Refill();
    if (!Invoke()) return false;

    table = entries;
    return true;
}

bool SizesDlg::Invoke(std::vector<double>& table)
{
    // Wrapped as entries so that the other overload can do the work; only the sizes are taken
    // back.
    std::vector<MEPSizeType> sizes;
    for (const double size : table) sizes.push_back({.size = size});
    if (!Invoke(sizes)) return false;

    table.clear();
    for (const MEPSizeType& entry : sizes) table.push_back(entry.size);
    return true;
}

MEPSizeType* SizesDlg::GetSelectedEntry()
{
    const int row = list.GetSelectedItem();
    // The pointer leads into the vector, so it must not be kept across AddSize, a removal or
    // Refill.
    return row == 0 ? nullptr : &entries[row - 1];
}

void SizesDlg::ShowEntry(int row, const MEPSizeType& entry)
{
    list.SetTabItemText(row, SizeColumn, PankoDoubleToString(entry.size, Panko::NumberFormat::Length));
}

void SizesDlg::ShowEditors(const MEPSizeType& entry)
{
    sizeEditor.SetValue(entry.size);
    list.SetOnTabItem(SizeColumn, sizeEditor);
    sizeEditor.Show();
}

void SizesDlg::ButtonClicked(Panko::Button& source)
{
    if (&source == &addButton) return AskForNewSize();
    // The base class must still get the buttons that are not handled here.
    if (&source != &removeButton) return OKCancelDlgBase::ButtonClicked(source);

    if (const int row = list.GetSelectedItem(); row != 0) {
        entries.erase(entries.begin() + (row - 1));
        Refill();
    }
}

void SizesDlg::ListBoxSelectionChanged(Panko::SingleSelListBox&)
{
    if (const MEPSizeType* entry = GetSelectedEntry()) ShowEditors(*entry);
}

void SizesDlg::RealEditChanged(Panko::RealEdit&)
{
    if (MEPSizeType* entry = GetSelectedEntry()) {
        // Not sorted here: the entry could move to another row while the selection stays, and the
        // next keystroke would then change a different size.
        entry->size = sizeEditor.GetValue();
        ShowEntry(list.GetSelectedItem(), *entry);
    }
}

void SizesDlg::Refill()
{
    // Stable, since editing in place can leave two equal sizes, which then keep their order.
    std::ranges::stable_sort(entries, {}, &MEPSizeType::size);
    list.DeleteAllItems();
    for (const MEPSizeType& entry : entries) {
        list.AppendItem({});
        // The row just appended is the last, so its number is the count. ShowEntry is virtual, so
        // a derived class fills its own columns too.
        ShowEntry(list.GetItemCount(), entry);
    }
}

DuctSizesDlg::DuctSizesDlg() : SizesDlg({.id = DuctSizesLayout, .listItem = 4, .addItem = 5, .removeItem = 6})
{
}

void DuctSizesDlg::AskForNewSize()
{
    AddDuctSizeDlg(*this).Invoke();
}

CableSizesDlg::CableSizesDlg()
    : SizesDlg({.id = CableSizesLayout, .listItem = 4, .addItem = 5, .removeItem = 6})
{
}

void CableSizesDlg::AskForNewSize()
{
    AddCableSizeDlg(*this).Invoke();
}

}  // namespace UI
