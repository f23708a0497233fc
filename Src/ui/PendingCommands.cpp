// The model tools whose dialogs are being written. Each tells the user that it cannot run yet.
#include "ui/ModifyElementsCommand.h"
#include "ui/common/AlertBuilder.h"
#include "ui/resize/ResizeCommand.h"

namespace {

void TellUnavailable()
{
    UI::ShowWarningMessage("This command is not available in this build.");
}

}  // namespace

namespace UI {
ModifyElementsCommand::ModifyElementsCommand()
{
    TellUnavailable();
}
}  // namespace UI

namespace Editing {
void RunResizeMEPElements()
{
    TellUnavailable();
}
}  // namespace Editing
