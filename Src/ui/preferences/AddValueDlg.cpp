#include "ui/preferences/AddValueDlg.h"

#include "ui/common/AlertBuilder.h"

#include <string_view>

namespace UI {

namespace {

constexpr int DuplicateTextList = 7020;
constexpr std::string_view ValuePlaceholder = "%T";

enum class DuplicateText { AlreadyExists = 1 };

}  // namespace

AddValueDlg::AddValueDlg(int layoutId, Panko::NumberFormat format) : OKCancelDlgBase(layoutId), format(format)
{
    dialog.Attach(*this);
}

bool AddValueDlg::PanelCloseRequested(Panko::Panel&, Panko::Response response)
{
    if (response != Panko::Response::Accept) return true;

    dialog.ClearFocus();
    if (Add(valueEdit.GetValue())) return true;

    WarnOfDuplicate(valueEdit.GetValue());
    valueEdit.SetFocus();
    return false;
}

void AddValueDlg::WarnOfDuplicate(double value) const
{
    std::string message = RSGetIndString(DuplicateTextList, DuplicateText::AlreadyExists);
    if (const std::size_t at = message.find(ValuePlaceholder); at != std::string::npos)
        message.replace(at, ValuePlaceholder.size(), PankoDoubleToString(value, format));
    ShowWarningMessage(message);
}

}  // namespace UI
