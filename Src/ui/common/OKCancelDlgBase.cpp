/*
 * Ties a modal dialog's two closing buttons to its accept and cancel responses.
 */
#include "ui/common/OKCancelDlgBase.h"

namespace UI {

OKCancelDlgBase::OKCancelDlgBase(int layoutId, int okItem, int cancelItem)
    : dialog(layoutId), okButton(dialog, okItem), cancelButton(dialog, cancelItem)
{
    okButton.Attach(*this);
    cancelButton.Attach(*this);
}

bool OKCancelDlgBase::Invoke()
{
    return dialog.Invoke();
}

void OKCancelDlgBase::ButtonClicked(Panko::Button& source)
{
    // Buttons are told apart by address; any other source is ignored, so derived dialogs may pass
    // every click on.
    if (&source == &okButton) dialog.PostCloseRequest(Panko::Response::Accept);
    if (&source == &cancelButton) dialog.PostCloseRequest(Panko::Response::Cancel);
}

}  // namespace UI
