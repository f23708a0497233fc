#pragma once

#include "host/dialogs/Buttons.h"
#include "host/dialogs/Panel.h"

namespace UI {

/// A modal dialog that closes on its OK and Cancel buttons.
class OKCancelDlgBase : public Panko::ButtonItemObserver {
public:
    explicit OKCancelDlgBase(int layoutId, int okItem = 1, int cancelItem = 2);

    /// Runs the dialog; true when it was accepted.
    virtual bool Invoke();

protected:
    /// A dialog with further buttons passes the others on to this.
    void ButtonClicked(Panko::Button& source) override;

    Panko::ModalDialog dialog;
    Panko::Button okButton;
    Panko::Button cancelButton;
};

}  // namespace UI
