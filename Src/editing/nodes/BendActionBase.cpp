/*
 * Runs the drag of a node between up to two sides, each a chain of parts with a neighbour at its
 * far end. FindLoci must succeed before Execute, which then prepares the sides, asks for a
 * position and applies it within an undo scope. Derived classes supply the sides, the node filter
 * and the handling of special targets. New, modified and deleted objects gather in the shared
 * change sets, which Finish either commits or uses to delete what was created.
 */
#include "editing/nodes/BendActionBase.h"

#include "editing/NodeDrag.h"
#include "editing/nodes/AxisFilter.h"
#include "editing/nodes/MoveBendDrawer.h"
#include "editing/nodes/NodeEditChainCommit.h"
#include "editing/nodes/NodeEditFilterBase.h"
#include "objectmodel/fittings/Bend.h"
#include "topology/Port.h"
#include "utility/UndoScope.h"
#include "utility/input/FilterStack.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"
#include "utility/runs/ConnectionPropagator.h"

namespace Editing {

using namespace Kelvra;

bool BendActionBase::IsApplicable(bool wholeElement)
{
    loci = wholeElement ? std::nullopt : FindLoci();
    return loci.has_value();
}

ErrorCode BendActionBase::Execute()
{
    if (!loci) return ErrAborted;

    const std::optional<BasicPoint> target = PrepareEdit() ? InputNodePosition() : std::nullopt;
    // Preparing may already have created objects, so a cancelled input also passes through Finish,
    // which deletes them. No undo scope has been opened yet.
    if (!target) {
        Finish(ErrAborted);
        return ErrAborted;
    }

    Utility::UndoScope undo(GetUndoName());
    undo.SwitchDatabase();
    const ErrorCode result = Apply(*target);
    // Finish commits the changes or cleans up while the switched database is still in place, so it
    // has to come before RestoreDatabase. A failed result then returns without reaching the undo
    // commit.
    Finish(result);
    undo.RestoreDatabase();
    if (result != NoError) return result;

    changes.GetAffected().SelectElements();
    undo.Commit();
    return NoError;
}

Utility::UndoName BendActionBase::GetUndoName() const
{
    return IsElevate() ? Utility::UndoName::ElevateNode : Utility::UndoName::MoveNode;
}

NodeEditChain BendActionBase::MakeChain(const ConstPortRef& startPort) const
{
    NodeEditChain chain(startPort, AxisFilterForNode(IsElevate()));
    chain.SetTakeOffTurnCheck(IsElevate());
    return chain;
}

void BendActionBase::RemoveBend()
{
    changes.deleted.Add(sides.pair.bend);
    changes.deleted.Add(sides.pair.workingCopy);
    // Emptying the pair is what makes Apply skip PlaceBend, and CollectChangedJoints look at the
    // direct joint instead of the bend's ports.
    sides.pair = {};
}

bool BendActionBase::PrepareEdit()
{
    if (!PrepareSides()) return false;
    // PrepareSides adds the sides without neighbours, so they are bound here, before Finish and
    // Apply use them.
    for (NodeEditSide& side : sides) BindSide(side, IsElevate());
    changes.adoptNeighbours = true;
    return true;
}

std::optional<BasicPoint> BendActionBase::InputNodePosition()
{
    UI::StatusBarPrompt prompt(UI::PromptMode::Editing);
    prompt.SetPrompt(GetPrompt());
    prompt.ShowMessage();

    Utility::FilterList filters;
    AddNodeDragFilters(filters, prompt, clickPoint, IsElevate());
    filters.Append(MakeNodeFilter(prompt));

    MoveBendDrawer drawer(sides);
    return NodeDrag{clickPoint, GetInputPlaneNormal(), drawer, filters, IsElevate()}.Run();
}

/// Level for a move; upright and across the run for an elevation.
Vector3 BendActionBase::GetInputPlaneNormal() const
{
    if (!IsElevate()) return UnitZ;

    Vector3 leg = sides[0].GetLegDirection();
    // A vertical leg gives no plan direction, so the second side is tried. It is negated because
    // its leg is measured from the other side of the node, which keeps the sense of the run.
    if (leg.IsVertical() && sides.HasBothSides()) leg = -sides[1].GetLegDirection();
    if (leg.IsZero()) return UnitX;
    if (!leg.IsVertical()) return leg.InPlan();

    // Both legs are vertical here, so the section's reference direction chooses the plane. A
    // reference along (1, 0, 0) gives the normal (0, 1, 0), and the plane then holds both the
    // reference direction and Z. Without a plan direction UnitY stands in.
    const Vector3 across = sides[0].chain.GetReferenceDirection().InPlan();
    return UnitZ.Cross(across.IsZero() ? UnitY : across);
}

void BendActionBase::Finish(ErrorCode result)
{
    // The neighbours finish first, so that what they enter in the change sets is covered by the
    // commit or the deletion below.
    for (NodeEditSide& side : sides) side.neighbour->Finish(result, changes);
    if (result == NoError)
        changes.Commit(/*inSandbox=*/false);
    else
        changes.DeleteCreated();
    // The sides are dropped, so another edit has to prepare them anew. The change sets stay,
    // because Execute still selects the affected objects from them.
    sides = {};
}

ErrorCode BendActionBase::Apply(const BasicPoint& target)
{
    const NodeTarget kind = ClassifyNodeTarget(sides, clickPoint, target);
    // The handler may call RemoveBend, so the target is dealt with before the chains are fitted
    // and before the bend is tested for below.
    if (kind != NodeTarget::Ordinary && !HandleSpecialTarget(kind)) return ErrAborted;
    for (NodeEditSide& side : sides) {
        // Every chain must be consistent and fit before neighbours and bend are placed, since
        // these take their positions from the chains.
        if (!NodeEditFilterBase::IsChainConsistent(side.chain) || !side.chain.Fit()) return ErrAborted;
    }

    PlaceNeighbours(kind);
    if (sides.pair.bend) PlaceBend(target);
    ReconnectSides(sides, kind, target);
    for (std::size_t side = 0; side < sides.GetCount(); ++side) {
        if (side != GetVanishingSide(kind)) RefitFarEnd(sides[side]);
    }
    if (!CommitSides()) return ErrAborted;

    const bool join =
        sides.HasBothSides() && (kind == NodeTarget::Start || kind == NodeTarget::BetweenFarEnds);
    // The two chains now meet directly, so their ends at the node are joined to each other. This
    // follows CommitSides and precedes propagation, which thus already finds the new joint.
    if (join) {
        Utility::ReconnectPortsToEachOtherConst(&changes, sides[1].chain.GetEndPort(sides[1].endIndex),
                                                sides[0].chain.GetEndPort(sides[0].endIndex));
    }
    PropagateConnections();
    // Free ends look for a new partner when at least one joint had to be broken; if all still fit,
    // no search is made.
    if (!CheckPortCompatibility(CollectChangedJoints(join))) ConnectFreeEnds();
    return NoError;
}

/// Each turns towards the other end of the chain that is going to meet it.
void BendActionBase::PlaceNeighbours(NodeTarget kind)
{
    for (std::size_t index = 0; index < sides.GetCount(); ++index) {
        NodeEditSide& side = sides[index];
        // A vanishing side has no chain left to turn towards, so its neighbour turns to the far
        // end of the other side. For two sides, 1 - index is that other side. A lone vanishing
        // side has no such point, and its bend is not placed.
        if (index != GetVanishingSide(kind))
            side.neighbour->PlaceCreatedBend(side.chain.GetAxialPoint(side.endIndex));
        else if (sides.HasBothSides())
            side.neighbour->PlaceCreatedBend(sides[1 - index].GetFarAxialPoint());
        side.neighbour->Finish(NoError, changes);
    }
}

void BendActionBase::PlaceBend(const BasicPoint& corner)
{
    // The copy's section is aligned before the copy is marked for deletion. From then on both
    // members of the pair refer to the real bend.
    sides.AlignWorkingCopySection(corner);
    auto& [bend, workingCopy] = sides.pair;
    if (workingCopy != bend) changes.deleted.Add(workingCopy);
    workingCopy = bend;

    const Vector3 arriving = (corner - sides[0].GetFarAxialPoint()).Normalized();
    const BasicPoint next = sides[1].GetFarAxialPoint();
    // The angle is the change of direction at the corner. Coming from (0, 0, 0) to (100, 0, 0) and
    // going on to (100, 100, 0) gives 90 degrees, while going straight on would give zero. It is
    // set before PlaceBendAtCorner, which reads the leg length and regenerates the bend.
    bend->SetBendAngle(arriving.AngleTo(next - corner));
    PlaceBendAtCorner(bend, corner, arriving, next);
    changes.modified.Add(bend);
}

bool BendActionBase::CommitSides()
{
    for (NodeEditSide& side : sides) {
        NodeEditChainCommit commit(side.chain);
        // A failure can come after the first side has been committed. Apply then aborts, and
        // Finish deletes what was created.
        if (!commit.Commit()) return false;
        changes.Merge(commit.changes);
        if (!side.neighbour->CommitFarSide(changes)) return false;
    }
    return true;
}

void BendActionBase::PropagateConnections()
{
    // One propagator serves both sides, and its changes are merged once after the last of them.
    ConnectionPropagator propagator(changes, /*rebuild=*/false);
    for (NodeEditSide& side : sides) NodeEditChainCommit(side.chain).PropagateConnections(propagator);
    changes.Merge(propagator.changes);
}

/// One port of each; some may be missing.
std::vector<ConstPortRef> BendActionBase::CollectChangedJoints(bool sidesJoined) const
{
    std::vector<ConstPortRef> ports;
    for (const NodeEditSide& side : sides) {
        ports.push_back(side.neighbour->GetFarPartner());
        if (side.neighbour->GetBend()) ports.push_back(side.neighbour->GetNearPort());
    }
    if (sides.pair.bend) {
        for (const int index : {0, 1}) ports.push_back(sides.pair.bend->GetConstPort(index));
    } else if (sidesJoined) {
        ports.push_back(sides[0].chain.GetEndPort(sides[0].endIndex));
    }
    return ports;
}

/// Breaks the joints that no longer fit; true when there were none.
bool BendActionBase::CheckPortCompatibility(const std::vector<ConstPortRef>& ports)
{
    bool allFit = true;
    for (const ConstPortRef& port : ports) {
        const ConstPortRef partner = Topology::Port::GetConnectedPortOf(port);
        // A partner that is about to be deleted is passed over, since its joint needs no check.
        // Other misfits are broken, and a single one makes the result false.
        if (!partner || changes.deleted.Contains(partner->GetOwner()) ||
            port->CheckCompatibility(partner, Topology::JoinedPortChecks))
            continue;
        Utility::ReconnectPortsToEachOtherConst(&changes, port, nullptr);
        allFit = false;
    }
    return allFit;
}

/// Where a side has no far end, the other side's end at the node stands in for it.
void BendActionBase::ConnectFreeEnds()
{
    const auto [farEnd0, nodeEnd0] = GetSideEndPorts(sides, 0);
    const auto [farEnd1, nodeEnd1] = GetSideEndPorts(sides, 1);
    ConnectFreePort(farEnd0 ? farEnd0 : nodeEnd1);
    ConnectFreePort(farEnd1 ? farEnd1 : nodeEnd0);
}

void BendActionBase::ConnectFreePort(const ConstPortRef& port)
{
    if (!port || port->IsConnected()) return;

    for (const ConstPortRef& other : Utility::FindConstPortsAtPoint(port->GetConnectionPoint())) {
        // The first port at the point that is free, compatible and not in a blocked unit is taken,
        // and the search stops there. If none qualifies, the port stays free.
        if (other == port || other->IsConnected() ||
            !port->CheckCompatibility(other, Topology::JoinedPortChecks) ||
            UnitManager(other->GetOwner()).HasBlockedMember())
            continue;
        Utility::ReconnectPortsToEachOtherConst(&changes, port, other);
        return;
    }
}

}  // namespace Editing
