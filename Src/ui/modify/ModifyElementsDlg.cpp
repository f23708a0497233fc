#include "ui/modify/ModifyElementsDlg.h"

#include "host/core/Resources.h"

namespace UI {
namespace {

constexpr int TitleList = 32807;

enum class Title { Dialog = 1, Ductwork = 2, Pipework = 3, Cabling = 4 };

Panko::SimpleTab& AddPanel(Rolla::RollDownModalDialog& dialog, Title title, const ElementsTabData& values)
{
    Rolla::RollDownPanel& panel = dialog.AddPanel();
    panel.SetOpen(values.editableCount > 0);
    panel.SetTitle(RSGetIndString(TitleList, title));
    return panel.GetTabControl();
}

}  // namespace

ModifyElementsDlg::ModifyElementsDlg(ElementEdits& edits, const Rolla::ButtonDescription& ok,
                                     const Rolla::ButtonDescription& cancel)
    : edits(edits), dialog(ok, cancel)
{
    ductTab = std::make_unique<DuctElementsTab>(AddPanel(dialog, Title::Ductwork, edits.ductValues),
                                                edits.ductValues);
    ductObserver = std::make_unique<DuctElementsTabObserver>(*ductTab);
    pipeTab = std::make_unique<PipeElementsTab>(AddPanel(dialog, Title::Pipework, edits.pipeValues),
                                                edits.pipeValues);
    pipeObserver = std::make_unique<PipeElementsTabObserver>(*pipeTab);
    cableTab = std::make_unique<CableElementsTab>(AddPanel(dialog, Title::Cabling, edits.cableValues),
                                                  edits.cableValues);
    cableObserver = std::make_unique<CableElementsTabObserver>(*cableTab);

    ductTab->ShowValues();
    pipeTab->ShowValues();
    cableTab->ShowValues();
    dialog.SetTitle(RSGetIndString(TitleList, Title::Dialog));
    dialog.EnableGrowBox(false);
}

bool ModifyElementsDlg::Invoke()
{
    if (!dialog.Invoke()) return false;

    edits.ductMask = ductTab->GetChangeMask();
    edits.pipeMask = pipeTab->GetChangeMask();
    edits.cableMask = cableTab->GetChangeMask();
    edits.ductValues = ductTab->GetValues();
    edits.pipeValues = PipeElementsTabData(pipeTab->GetValues());
    edits.cableValues = cableTab->GetValues();
    return true;
}

}  // namespace UI
