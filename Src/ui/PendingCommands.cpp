// The model tool whose dialogs are being written. It tells the user that it cannot run yet.
#include "ui/common/AlertBuilder.h"
#include "ui/resize/ResizeCommand.h"

namespace {

void TellUnavailable()
{
    UI::ShowWarningMessage("This command is not available in this build.");
}

}  // namespace

namespace Editing {
void RunResizeMEPElements()
{
    TellUnavailable();
}
}  // namespace Editing
