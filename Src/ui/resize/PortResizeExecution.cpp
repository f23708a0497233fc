// The step that changes the model: every element is resized before any connection is repaired, and a
// straight run is re-fitted before the element after it is repaired. A stop in any question cancels it all.

#include "ui/resize/PortResize.h"

#include "host/database/Transaction.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "ui/common/AlertBuilder.h"
#include "utility/library/ToolDefaultChecks.h"
#include "utility/sets/MemberOperations.h"

namespace Editing {

using ObjectModel::RigidSegment;

// Runs the resize as one undo step, with the path, its two end ports and the cancelled flag shared
// by every stage. Resizing and repairing gather the touched elements in refreshSet and changedSet,
// which BringChangesUpToDate uses up at the end unless the user cancelled. Model changes happen
// between SwitchDatabase and RestoreDatabase, and questions are asked outside that span.
void PortResize::Execute()
{
    if (!Utility::AreDomainToolDefaultsMEP(Topology::DomainIndexToCode(startPort->GetConnectorClass()))) {
        UI::ShowMissingLibraryPartsAlert();
        return;
    }

    refreshSet.Clear();
    changedSet.Clear();
    undoScope = std::make_unique<Utility::UndoScope>(Utility::UndoName::ResizeMEPElements);
    cancelled = false;

    if (ResizeAll()) {
        undoScope->SwitchDatabase();
        RepairAll();
        BreakEndConnectionIfUnfit();
        undoScope->RestoreDatabase();
    }
    if (cancelled) {
        undoScope->Cancel();
    } else {
        BringChangesUpToDate();
        undoScope->Commit();
    }
    undoScope.reset();
}

bool PortResize::ResizeAll()
{
    // Path order matters: ResizeElement exchanges settings.width and settings.height at a quarter
    // turn, so 400 x 200 stays 200 x 400 for the elements after it.
    for (std::size_t index = 0; index < path.size() && !cancelled; ++index) {
        changedSet.Add(path[index]);

        undoScope->SwitchDatabase();
        // One transaction per element, so a failure takes back that element alone.
        Elvo::Transaction transaction;
        const bool resized = ResizeElement(index);
        if (resized)
            transaction.Commit();
        else
            transaction.Abort();
        undoScope->RestoreDatabase();

        if (!resized && !AskWhetherToProceed(path[index])) cancelled = true;
    }
    return !cancelled;
}

void PortResize::RepairAll()
{
    // Gathered only now, because resizing may have put a straight in a transition's place on the
    // path.
    pathMembers.clear();
    for (const MEPObjectRef& object : path) pathMembers.insert(object);

    for (std::size_t index = 0; index < path.size() && !cancelled; ++index) {
        const MEPObjectRef element = path[index];
        if (!element) continue;
        if (Ledra::Is<RigidSegment>(element)) {
            // Moves index to the run's last straight: a run at 2 to 4 leaves 4, and the loop goes
            // on at 5.
            RefitPathRun(index);
            continue;
        }
        const PortRef exit = GetExitPort(index);
        for (const PortRef& port : element->GetPorts()) {
            if (cancelled) break;
            // The exit is left to the next element, or to BreakEndConnectionIfUnfit at the path's
            // end.
            if (port != exit) RepairConnection(port);
        }
    }
}

void PortResize::BreakEndConnectionIfUnfit()
{
    if (cancelled || !endPort) return;
    const PortRef partner = endPort->GetConnectedPort();
    if (!partner || endPort->CheckCompatibility(partner, Topology::JoinedPortChecks)) return;

    // Returns without asking for endPort, so cancelled stays false.
    ConfirmConnectionBreak(endPort, partner);
    if (!cancelled) BreakConnection(endPort);
}

void PortResize::BringChangesUpToDate()
{
    undoScope->SwitchDatabase();
    for (const MEPObjectRef& object : path) {
        if (object && !Ledra::Is<RigidSegment>(object) && !refreshSet.Contains(object) &&
            object->IsConnectionDataOutdated())
            refreshSet.Add(object);
    }
    // Must precede the loop over changedSet, which it fills further.
    for (const MEPObjectRef& object : refreshSet) {
        if (!object) continue;
        object->UpdateConnectedConnectionData();
        changedSet.Add(object);
    }
    for (const ConstMEPObjectRef& object : changedSet) {
        if (!object) continue;
        Utility::NotifyHostElementChanged(object);
        Ledra::ConstCast(object)->SetReferenceZFromPorts();
    }
    undoScope->RestoreDatabase();
    changedSet.SelectElements();
}

}  // namespace Editing
