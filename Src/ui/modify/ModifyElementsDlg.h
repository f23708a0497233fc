#pragma once

#include "host/dialogs/RollDownModalDialog.h"
#include "ui/modify/ElementsTab.h"

#include <memory>

namespace UI {

/// The values of the three tabs of Edit Selected Elements, and which of them the user touched.
struct ElementEdits {
    DuctElementsTabData ductValues;
    PipeElementsTabData pipeValues;
    CableElementsTabData cableValues;
    ElementChangeMask ductMask;
    ElementChangeMask pipeMask;
    ElementChangeMask cableMask;
};

/// One panel per domain, each with its tab; a panel is open when its domain has editable elements.
class ModifyElementsDlg {
public:
    ModifyElementsDlg(ElementEdits& edits, const Rolla::ButtonDescription& ok,
                      const Rolla::ButtonDescription& cancel);

    /// On OK, hands the touched values and the change masks back to the edits.
    bool Invoke();

private:
    ElementEdits& edits;
    Rolla::RollDownModalDialog dialog;
    std::unique_ptr<DuctElementsTab> ductTab;
    std::unique_ptr<PipeElementsTab> pipeTab;
    std::unique_ptr<CableElementsTab> cableTab;
    std::unique_ptr<DuctElementsTabObserver> ductObserver;
    std::unique_ptr<PipeElementsTabObserver> pipeObserver;
    std::unique_ptr<CableElementsTabObserver> cableObserver;
};

}  // namespace UI
