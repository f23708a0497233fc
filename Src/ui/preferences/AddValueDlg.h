#pragma once

#include "host/dialogs/Edits.h"
#include "host/dialogs/NumberFormat.h"
#include "ui/common/OKCancelDlgBase.h"

namespace UI {

/// Asks for a new entry of a list of sizes or angles, and stays open when the list has it already.
class AddValueDlg : public OKCancelDlgBase, private Panko::PanelObserver {
protected:
    AddValueDlg(int layoutId, Panko::NumberFormat format);

    /// False for a duplicate.
    virtual bool Add(double value) = 0;

private:
    bool PanelCloseRequested(Panko::Panel& source, Panko::Response response) override;
    void WarnOfDuplicate(double value) const;

    Panko::RealEdit valueEdit{dialog, 4};
    Panko::NumberFormat format;
};

}  // namespace UI
