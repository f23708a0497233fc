/*
 * Offers names in a single-choice list and closes with Accept only while one is selected, or with
 * Cancel.
 */
#include "routing/dialogs/DialogInsertJunction.h"

namespace Routing {

namespace {

constexpr int InsertJunctionLayout = 6005;

}  // namespace

DialogInsertJunction::DialogInsertJunction() : ModalDialog(InsertJunctionLayout)
{
    okButton.Attach(*this);
    cancelButton.Attach(*this);
}

void DialogInsertJunction::FillList(const std::vector<std::string>& names)
{
    for (const std::string& name : names) list.AppendItem(name);
    // Items count from 1 and 0 means no selection, so with an empty list OK does nothing.
    if (!names.empty()) list.SelectItem(1);
}

void DialogInsertJunction::ButtonClicked(Panko::Button& source)
{
    if (&source == &okButton && list.GetSelectedItem() != 0) PostCloseRequest(Panko::Response::Accept);
    if (&source == &cancelButton) PostCloseRequest(Panko::Response::Cancel);
}

}  // namespace Routing
