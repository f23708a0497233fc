/*
 * Builds a modal dialog from an accept button, a cancel button and a growing list of collapsible
 * panels, each of which keeps its title and open state in the caption and checked flag of a tab
 * item.
 */
#include "host/dialogs/RollDownModalDialog.h"

#include "standin/interaction/dialogs/ItemState.h"

namespace Rolla {

namespace {

constexpr int OkItem = 1;
constexpr int CancelItem = 2;
constexpr int ButtonHeight = 23;

// The item must exist before a button is bound to its number, so this runs inside the member
// initializers and hands the number on.
int AddButton(Panko::Panel& dialog, int number, const ButtonDescription& button)
{
    dialog.GetState().AddItem(Panko::ItemKind::Button, number, {0, 0, button.width, ButtonHeight})->caption =
        button.text;
    return number;
}

}  // namespace

RollDownPanel::RollDownPanel(Panko::Panel& dialog) : tabControl(dialog, Panko::Rect{}) {}

void RollDownPanel::SetTitle(const VM::UniString& title)
{
    tabControl.GetState().caption = title;
}
void RollDownPanel::SetOpen(bool open)
{
    tabControl.GetState().checked = open;
}

RollDownModalDialog::RollDownModalDialog(const ButtonDescription& ok, const ButtonDescription& cancel)
    : okButton(*this, AddButton(*this, OkItem, ok)), cancelButton(*this, AddButton(*this, CancelItem, cancel))
{
    okButton.Attach(*this);
    cancelButton.Attach(*this);
}

RollDownPanel& RollDownModalDialog::AddPanel()
{
    // Panels are held by pointer, so references handed out earlier stay valid as the list grows.
    return *panels.emplace_back(std::make_unique<RollDownPanel>(*this));
}

void RollDownModalDialog::ButtonClicked(Panko::Button& source)
{
    PostCloseRequest(&source == &okButton ? Panko::Response::Accept : Panko::Response::Cancel);
}

}  // namespace Rolla
