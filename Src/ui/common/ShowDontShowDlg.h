#pragma once

#include "host/core/Errors.h"
#include "host/dialogs/Buttons.h"
#include "host/dialogs/Panel.h"

#include <cstddef>
#include <string>

namespace Utility {

/// The registry flags, counted from 0, through which the user switches messages off.
class ShowDontShowKeyList {
public:
    static constexpr std::size_t RoutingErrors = 0;

    static std::size_t GetCount();
    static bool IsShown(std::size_t key);
    static ErrorCode SetShown(std::size_t key, bool shown);
};

/// A message with the check box "Don't show this dialog again.".
class ShowDontShowDlg : private Panko::ButtonItemObserver {
public:
    explicit ShowDontShowDlg(std::size_t key);

    void SetMessage(const std::string& text) { message.SetText(text); }
    /// False when the dialog was cancelled or is switched off.
    bool Invoke();

private:
    void ButtonClicked(Panko::Button& source) override;

    Panko::ModalDialog dialog;
    Panko::LeftText message{dialog, 1};
    Panko::Button okButton{dialog, 2};
    Panko::CheckBox dontShowAgain{dialog, 3};
    std::size_t key;
};

/// Both ask the user to change the view, and are switched off together.
void ShowInputNotInterpretedHint();
void ShowConstructionMethodHint();

}  // namespace Utility
