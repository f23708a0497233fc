#include "ui/common/ShowDontShowDlg.h"

#include "geometry/services/RegistryFlags.h"
#include "utility/ports/ConnectionError.h"

#include <array>

namespace Utility {

namespace {

constexpr int MessageLayout = 31660;
constexpr std::array Keys{Kelvra::Flags::RoutingErrorsDialogVisible};

void ShowRoutingHint(ConnectionMessage message)
{
    ShowDontShowDlg dialog(ShowDontShowKeyList::RoutingErrors);
    dialog.SetMessage(LoadConnectionMessage(message));
    dialog.Invoke();
}

}  // namespace

std::size_t ShowDontShowKeyList::GetCount()
{
    return Keys.size();
}
bool ShowDontShowKeyList::IsShown(std::size_t key)
{
    return Kelvra::GetBoolPreference(Keys.at(key));
}

ErrorCode ShowDontShowKeyList::SetShown(std::size_t key, bool shown)
{
    return Kelvra::SetBoolPreference(Keys.at(key), shown);
}

ShowDontShowDlg::ShowDontShowDlg(std::size_t key) : dialog(MessageLayout), key(key)
{
    okButton.Attach(*this);
}

bool ShowDontShowDlg::Invoke()
{
    if (!ShowDontShowKeyList::IsShown(key) || !dialog.Invoke()) return false;

    if (dontShowAgain.IsChecked()) ShowDontShowKeyList::SetShown(key, false);
    return true;
}

void ShowDontShowDlg::ButtonClicked(Panko::Button&)
{
    dialog.PostCloseRequest(Panko::Response::Accept);
}

void ShowInputNotInterpretedHint()
{
    ShowRoutingHint(ConnectionMessage::InputNotInterpretable);
}
void ShowConstructionMethodHint()
{
    ShowRoutingHint(ConnectionMessage::ConstructionMethodNotChangeable);
}

}  // namespace Utility
