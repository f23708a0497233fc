/*
 * Shows ports in a sortable list and keeps the one the user picks. The port vector is sorted
 * together with the rows, so a row number leads straight to its port. Invoking sets up the header
 * and columns, fills the list and then runs the dialog; selecting a row stores the port and
 * enables OK, and cancelling clears it again.
 */
#include "ui/common/PortListDlg.h"

#include "host/core/Resources.h"
#include "host/dialogs/NumberFormat.h"
#include "objectmodel/MEPObject.h"
#include "utility/CurrentStoryInfo.h"

#include <algorithm>
#include <utility>

namespace UI {
namespace {

using Panko::ArrowType;
using Topology::ConstPortRef;

constexpr int Layout = 6004;
constexpr int ColumnTitles = 6015;
enum Item { OKItem = 1, ListItem = 3, CancelItem = 4 };
enum Column { ObjectColumn = 1, ConnectionColumn, ElevationColumn };
constexpr Column Columns[] = {ObjectColumn, ConnectionColumn, ElevationColumn};
// Widths in pixels. The object and connection columns start at the first, and the elevation takes the rest.
constexpr int NameColumnWidth = 114;
constexpr int MinimumColumnWidth = 10;

// Both sides must be non-null and have an owner. Any column other than the first two sorts by
// elevation.
bool ComesBefore(const ConstPortRef& a, const ConstPortRef& b, int column)
{
    switch (column) {
    case ObjectColumn: return a->GetOwner()->GetLibPartName() < b->GetOwner()->GetLibPartName();
    case ConnectionColumn: return a->GetName() < b->GetName();
    default: return a->GetPosition().z < b->GetPosition().z;
    }
}

}  // namespace

PortListDlg::PortListDlg(std::vector<ConstPortRef> candidates)
    : OKCancelDlgBase(Layout, OKItem, CancelItem), list(dialog, ListItem), ports(std::move(candidates))
{
    // OK stays disabled until a row is selected, so it cannot accept an empty choice.
    okButton.Disable();
    list.Attach(*this);
    dialog.Attach(*this);
}

bool PortListDlg::Invoke()
{
    std::vector<Panko::HeaderItem> header;
    for (const Column column : Columns)
        header.push_back({.text = RSGetIndString(ColumnTitles, column),
                          .pushable = true,
                          .minimumWidth = MinimumColumnWidth});
    list.SetHeader(header);
    SetUpColumns();
    // The highest port comes first at the start. The header must exist by now, as sorting also
    // sets its arrows.
    SortAndFill(ElevationColumn, /*descending=*/true);
    return OKCancelDlgBase::Invoke();
}

void PortListDlg::SetUpColumns()
{
    // With a width of 114 the fields run from 0 to 113, from 114 to 227, and from 228 to the
    // list's edge. The last one depends on the list's width, so this is repeated after resizing.
    list.SetTabField(ObjectColumn, 0, NameColumnWidth - 1);
    list.SetTabField(ConnectionColumn, NameColumnWidth, 2 * NameColumnWidth - 1);
    list.SetTabField(ElevationColumn, 2 * NameColumnWidth, list.GetItemWidth());
}

void PortListDlg::SortAndFill(int column, bool descending)
{
    std::ranges::stable_sort(ports, [=](const ConstPortRef& a, const ConstPortRef& b) {
        // Descending swaps the arguments instead of negating the result, which would make equal
        // ports come before each other and break the sort. Being stable, it keeps equal ports in
        // the order of the previous sort.
        return descending ? ComesBefore(b, a, column) : ComesBefore(a, b, column);
    });
    list.DeleteAllItems();
    for (const ConstPortRef& port : ports) AddRow(port);

    for (const Column other : Columns) list.SetHeaderItemArrowType(other, ArrowType::None);
    list.SetHeaderItemArrowType(column, descending ? ArrowType::Descending : ArrowType::Ascending);
}

void PortListDlg::AddRow(const ConstPortRef& port)
{
    const double elevation = Utility::CurrentStoryInfo().ToStoryRelative(port->GetPosition().z);
    list.AppendItem(port->GetOwner()->GetLibPartName());
    const int row = list.GetItemCount();
    list.SetTabItemText(row, ConnectionColumn, port->GetName());
    list.SetTabItemText(row, ElevationColumn, PankoDoubleToString(elevation, Panko::NumberFormat::Length));
    // Refilling drops the selection, so the chosen port is selected again in its new row.
    if (port == chosenPort) list.SelectItem(row);
}

void PortListDlg::TakeSelection()
{
    const int row = list.GetSelectedItem();
    // Rows count from 1 and 0 means none, so row 3 is `ports[2]`.
    chosenPort = row > 0 ? ports[row - 1] : nullptr;
    okButton.Enable(row > 0);
}

void PortListDlg::ListBoxSelectionChanged(Panko::SingleSelListBox&)
{
    TakeSelection();
}

void PortListDlg::ListBoxDoubleClicked(Panko::SingleSelListBox&, int row)
{
    // Row 0 is no port, so such a double click must not accept the dialog.
    if (row == 0) return;
    TakeSelection();
    dialog.PostCloseRequest(Panko::Response::Accept);
}

void PortListDlg::ListBoxHeaderItemClicked(Panko::SingleSelListBox&, int column)
{
    // A click on an ascending column turns it descending; on a descending or unsorted one it sorts
    // ascending.
    SortAndFill(column, list.GetHeaderItemArrowType(column) == ArrowType::Ascending);
}

void PortListDlg::PanelResized(Panko::Panel&, int dh, int dv)
{
    list.Resize(dh, dv);
    okButton.Move(dh, dv);
    cancelButton.Move(dh, dv);
    SetUpColumns();
}

bool PortListDlg::PanelCloseRequested(Panko::Panel&, Panko::Response response)
{
    // A row may have been selected before cancelling, so the choice is dropped here.
    if (response == Panko::Response::Cancel) chosenPort = nullptr;
    return true;
}

}  // namespace UI
