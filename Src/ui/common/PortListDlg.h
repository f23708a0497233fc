#pragma once

#include "host/dialogs/ListBox.h"
#include "objectmodel/Refs.h"
#include "ui/common/OKCancelDlgBase.h"

#include <vector>

namespace UI {

/// Lets the user choose among several ports that lie at one point in plan.
class PortListDlg : public OKCancelDlgBase, public Panko::ListBoxObserver, public Panko::PanelObserver {
public:
    explicit PortListDlg(std::vector<Topology::ConstPortRef> candidates);

    bool Invoke() override;
    /// Null after Cancel.
    const Topology::ConstPortRef& GetChosenPort() const { return chosenPort; }

private:
    void ListBoxSelectionChanged(Panko::SingleSelListBox&) override;
    void ListBoxDoubleClicked(Panko::SingleSelListBox&, int row) override;
    void ListBoxHeaderItemClicked(Panko::SingleSelListBox&, int column) override;
    void PanelOpened(Panko::Panel&) override { SetUpColumns(); }
    void PanelResized(Panko::Panel&, int dh, int dv) override;
    void PanelResizeExited(Panko::Panel&, int, int) override { SetUpColumns(); }
    bool PanelCloseRequested(Panko::Panel&, Panko::Response response) override;

    void SetUpColumns();
    void SortAndFill(int column, bool descending);
    void AddRow(const Topology::ConstPortRef& port);
    void TakeSelection();

    Panko::SingleSelListBox list;
    std::vector<Topology::ConstPortRef> ports;  // in the order of the rows
    Topology::ConstPortRef chosenPort;
};

}  // namespace UI
