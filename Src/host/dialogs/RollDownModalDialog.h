#pragma once

#include "host/dialogs/Buttons.h"
#include "host/dialogs/Panel.h"

namespace Rolla {

/// A collapsible section of a roll-down dialog, which holds one tab page.
class RollDownPanel {
public:
    explicit RollDownPanel(Panko::Panel& dialog);

    void SetTitle(const VM::UniString& title);
    void SetOpen(bool open);
    Panko::SimpleTab& GetTabControl() { return tabControl; }

private:
    Panko::SimpleTab tabControl;
};

struct ButtonDescription {
    VM::UniString text;
    int width = 0;
};

/// A modal dialog that stacks collapsible panels above an OK button (item 1) and a Cancel button (item 2).
class RollDownModalDialog : public Panko::ModalDialog, private Panko::ButtonItemObserver {
public:
    RollDownModalDialog(const ButtonDescription& ok, const ButtonDescription& cancel);

    /// The panel belongs to the dialog.
    RollDownPanel& AddPanel();

private:
    void ButtonClicked(Panko::Button& source) override;

    Panko::Button okButton;
    Panko::Button cancelButton;
    std::vector<std::unique_ptr<RollDownPanel>> panels;
};

}  // namespace Rolla
