#pragma once

#include "host/dialogs/Buttons.h"
#include "host/dialogs/ListBox.h"
#include "host/dialogs/Panel.h"

#include <string>
#include <vector>

namespace Routing {

/// Asks which kind of junction is to be inserted into a segment.
class DialogInsertJunction : public Panko::ModalDialog, private Panko::ButtonItemObserver {
public:
    DialogInsertJunction();

    /// Also selects the first.
    void FillList(const std::vector<std::string>& names);
    /// The chosen name, counted from 1. The dialog cannot be accepted without one.
    int GetSelectedItem() const { return list.GetSelectedItem(); }

private:
    void ButtonClicked(Panko::Button& source) override;

    Panko::Button okButton{*this, 1};
    Panko::SingleSelListBox list{*this, 3};
    Panko::Button cancelButton{*this, 5};
};

}  // namespace Routing
