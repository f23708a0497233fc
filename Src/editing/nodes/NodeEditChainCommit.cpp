/*
 * Writes a moved chain into the model. A collapsed chain is taken out and the two ports beyond it
 * are joined where they match; otherwise the chain is spread between its ends, its outer ports are
 * joined, and its elements are written. Fittings go first, because each run is then drawn to the
 * ports of the fittings beside it. The steps share one record of changes, which starts empty on
 * each commit.
 */
#include "editing/nodes/NodeEditChainCommit.h"

#include "host/elements/Symb.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"
#include "utility/ports/PortOperations.h"
#include "utility/runs/ConnectionPropagator.h"
#include "utility/runs/PlumbManagerExecutor.h"

namespace Editing {

using Element = NodeEditChain::Element;

bool NodeEditChainCommit::Commit()
{
    changes.Clear();
    if (chain.IsCollapsed()) {
        RemoveChain();
        chain.endPorts = {};
        return true;
    }
    // This comes before the first write to the model, so a chain that does not fit leaves the
    // record of changes empty.
    if (!chain.Fit()) return false;

    const Element& first = chain.elements.front();
    const Element& last = chain.elements.back();
    // In a chain of one element, first and last are the same, and it is joined on its entry side
    // and then on its exit side.
    JoinOuterPort(first, first.entryIndex, chain.outerPorts[0]);
    JoinOuterPort(last, last.exitIndex, chain.outerPorts[1]);
    for (const Element& element : chain.elements) {
        if (!element.run) ReplaceFitting(element);
    }
    for (const Element& element : chain.elements) {
        if (element.run) RefitRun(element);
    }
    chain.endPorts = {first.GetPort(first.entryIndex), last.GetPort(last.exitIndex)};
    return true;
}

void NodeEditChainCommit::PropagateConnections(ConnectionPropagator& propagator) const
{
    for (const Element& element : chain.elements) {
        if (element.run) propagator.PropagateAlongRun(*element.run);
    }
}

/// A run makes the connection when it is re-fitted.
void NodeEditChainCommit::JoinOuterPort(const Element& element, int index, const ConstPortRef& outerPort)
{
    if (element.run)
        element.run->SetOuterPort(index, outerPort, /*moveEndPoint=*/false);
    else
        Utility::ReconnectPortsToEachOtherConst(&changes, element.GetPort(index), outerPort);
}

void NodeEditChainCommit::ReplaceFitting(const Element& element)
{
    const MEPObjectRef object = Ledra::ConstCast(element.object);
    const Kelvra::BasicPoint location = chain.frame.ToGlobal(element.At(element.locationOffset));
    const Kelvra::Vector3 first = chain.frame.VectorToGlobal(element.firstAxis).Normalized();
    const Kelvra::Vector3 second = chain.frame.VectorToGlobal(element.secondAxis).Normalized();

    const ObjectModel::PositionAxes axes = object->GetWorldPositionAxes();
    // An element that already lies right is left out of the modified set and is not regenerated.
    if (object->LocalToWorldPoint(object->GetPositionOrigin()).IsCoincident(location) &&
        axes.first.IsCodirectional(first) && axes.second.IsCodirectional(second))
        return;

    changes.modified.Add(object);
    // Without its mirroring, an element with the same two axes would stand upside down.
    if (!object->GetSymbol()->IsReflected()) object->ResetOrientation();
    // What the swing left a hair off an axis is put back on it.
    Kelvra::Vector3 snappedFirst = first;
    Kelvra::Vector3 snappedSecond = second;
    // The axes are given in the element's own coordinates, so they are converted only after the
    // reset above.
    object->SetPositionFrame({.axes = {object->WorldToLocalVector(snappedFirst.SnapToAxis()),
                                       object->WorldToLocalVector(snappedSecond.SnapToAxis())},
                              .origin = {}});
    object->SetLocation(location);
    object->Regenerate();
}

void NodeEditChainCommit::RefitRun(const Element& element)
{
    PlumbManagerConst& run = *element.run;
    const auto meetFitting = [&](int side) {
        run.SetOuterPort(side, run.GetOuterPort(side), /*moveEndPoint=*/true);
    };
    // The outermost sides got their outer ports in JoinOuterPort, without moving. In a reversed
    // run with entry 1 and exit 0 at the front of a longer chain, only side 0 is drawn to a
    // fitting.
    if (&element != &chain.elements.front()) meetFitting(element.entryIndex);
    if (&element != &chain.elements.back()) meetFitting(element.exitIndex);

    PlumbManagerExecutor executor(run, /*runsInSandbox=*/false);
    executor.SetTakeOffTurnCheck(chain.checksTakeOffTurn);
    executor.Execute(/*commit=*/false);
    changes.Merge(executor.changes);
}

void NodeEditChainCommit::RemoveChain()
{
    // The neighbours are looked up while the chain is still connected to them, before any element
    // is removed.
    for (const ConstPortRef& port : chain.endPorts) changes.reconnected.Add(port->GetConnectedOwnerConst());

    for (const Element& element : chain.elements) {
        if (!element.run) {
            changes.deleted.Add(element.object);
            continue;
        }
        PlumbManagerExecutor executor(*element.run, /*runsInSandbox=*/false);
        executor.SetTakeOffTurnCheck(chain.checksTakeOffTurn);
        executor.RemoveRun(/*commit=*/false);
        changes.Merge(executor.changes);
    }

    const auto& [before, after] = chain.outerPorts;
    // If either port is null or their directions do not match, the gap stays open.
    if (before && after && before->CheckCompatibility(after, {.directions = true}))
        Utility::ReconnectPortsToEachOtherConst(&changes, before, after);
}

}  // namespace Editing
