#pragma once

#include "host/dialogs/Edits.h"
#include "host/dialogs/ListBox.h"
#include "ui/common/OKCancelDlgBase.h"
#include "ui/preferences/MEPPreferences.h"

namespace UI {

/// The dialog "MEP Preferences". It works on a copy, which replaces the preferences only on OK.
class OptionsDlg : public OKCancelDlgBase {
public:
    OptionsDlg();

    bool Invoke() override;
    /// Whether the user has asked for plain objects to be converted once the dialog is confirmed.
    bool ShouldConvertObjects() const { return convertObjects.IsChecked(); }

    /// False when the angle is listed already.
    bool AddBendAngle(double degrees);

private:
    friend class OptionsDlgObserver;

    void ShowPreferences();
    void StorePreferences();
    void RemoveBendAngle();

    MEPPreferences working;

    Panko::PopUp unitPopup{dialog, 5};
    Panko::LengthEdit ductLimit{dialog, 7};
    Panko::LengthEdit pipeLimit{dialog, 9};
    Panko::LengthEdit cableCarrierLimit{dialog, 11};
    Panko::CheckBox showProjectionLine{dialog, 12};
    Panko::SingleSelListBox angleList{dialog, 14};
    Panko::Button addButton{dialog, 15};
    Panko::Button removeButton{dialog, 16};
    Panko::Button ductsButton{dialog, 18};
    Panko::Button pipesButton{dialog, 19};
    Panko::Button cableCarriersButton{dialog, 20};
    Panko::PushCheck convertObjects{dialog, 21};
};

}  // namespace UI
