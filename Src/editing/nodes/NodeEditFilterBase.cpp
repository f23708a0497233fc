/*
 * Turns each cursor position of a dragged node into a state of the sides that meet there. The
 * neighbours are recorded, a subclass tries the position with the help of PullOntoLoci and
 * FitBothSides, and a refusal brings back the last accepted state. Either way the chains are then
 * laid between the resulting point and the neighbours' corners, since a trial may have left them
 * elsewhere. The static helpers measure and judge angles and lengths.
 */
#include "editing/nodes/NodeEditFilterBase.h"

#include "geometry/Tolerance.h"
#include "routing/filters/AngleTests.h"
#include "utility/runs/RunWalks.h"

#include <utility>

namespace Editing {

using namespace Kelvra;

namespace {

/// A side that is still moving after this many rounds is taken never to settle.
constexpr int MaxFitRounds = 4;

}  // namespace

void NodeEditFilterBase::Filter(BasicPoint& previous, BasicPoint& point)
{
    if (point.IsCoincident(previous)) {
        // Only the first of several calls in a row at the start resets the sides; the later ones
        // find the flag set and do nothing.
        if (!std::exchange(atStart, true)) ReturnToStart(previous);
        return;
    }

    atStart = pulledOntoLoci = false;
    // The snapshot has to precede the trial, which moves the neighbours. FallBack reapplies it
    // after a refusal.
    for (NodeEditSide& side : sides) side.neighbour->RecordSnapshot();

    if (const Objection objection = TryPosition(previous, point)) {
        prompt.UpdateMessage(*objection);
        point = FallBack(previous);
    } else {
        prompt.UpdateMessage(pulledOntoLoci ? UI::EditingMessage::LimitedByConstraints : UI::StatusMessage());
        lastAccepted = point;
    }
    CommitSides(point);
}

void NodeEditFilterBase::ReturnToStart(const BasicPoint& start)
{
    prompt.UpdateMessage();
    // With no accepted point left, FallBack restores the initial neighbours and returns the start.
    lastAccepted.reset();
    CommitSides(FallBack(start));
}

BasicPoint NodeEditFilterBase::FallBack(const BasicPoint& start)
{
    for (NodeEditSide& side : sides) {
        if (lastAccepted)
            side.neighbour->ReapplySnapshot();
        else
            side.neighbour->RestoreInitial();
    }
    return lastAccepted.value_or(start);
}

void NodeEditFilterBase::CommitSides(const BasicPoint& point)
{
    for (NodeEditSide& side : sides) {
        const BasicPoint corner = side.neighbour->GetCorner();
        // A chain that cannot reach both points keeps its ends, so it is neither marked nor spread
        // again.
        if (!side.chain.MoveBothEndPoints(side.endIndex, point, corner)) continue;
        side.chain.SetSecondMark(corner);
        side.chain.Fit();
    }
}

bool NodeEditFilterBase::PullOntoLoci(const LocusPair& allowed, const BasicPoint& start, BasicPoint& point)
{
    const BasicPoint closest = allowed.ClosestPointTo(point);
    // A closest point at the start counts as no move, even when the cursor is far away.
    if (allowed.IsEmpty() || closest.IsCoincident(start)) return false;

    if (!closest.IsCoincident(point)) {
        pulledOntoLoci = true;
        point = closest;
    }
    return true;
}

bool NodeEditFilterBase::FitBothSides(const BasicPoint& point)
{
    // Earlier positions may have pushed a corner away from where the user still sees it.
    for (NodeEditSide& side : sides) {
        if (point.IsCoincident(side.neighbour->GetInitialCorner())) side.neighbour->RestoreInitial();
    }
    if (!sides.HasBothSides()) return FitSide(sides[0], point);

    // With the node on its corner, a neighbour turns towards the other one.
    const auto fit = [&](NodeEditSide& side, const NodeEditSide& other) {
        // On its own corner the node would give a leg without direction, so the other corner
        // serves as the target. CommitSides later lays the chain to the node itself.
        return FitSide(side, point.IsCoincident(side.neighbour->GetCorner()) ? other.neighbour->GetCorner()
                                                                             : point);
    };
    return fit(sides[0], sides[1]) && fit(sides[1], sides[0]);
}

/// Turning the neighbour may move its corner, which swings a shifted axis and so changes the turn again.
bool NodeEditFilterBase::FitSide(NodeEditSide& side, const BasicPoint& point)
{
    NodeEditChain& chain = side.chain;
    NodeEditNeighbour& neighbour = *side.neighbour;
    if (point.IsCoincident(neighbour.GetCorner())) {
        neighbour.AdjustToNode(point);
        chain.MoveEndPoint(side.GetFarIndex(), point);
        return true;
    }
    if (!chain.MoveEndPoint(side.endIndex, point)) return false;

    neighbour.AlignSection(chain.GetAxialPoint(side.endIndex) - chain.GetEndPoint(side.GetFarIndex()));
    for (int round = 0; round < MaxFitRounds; ++round) {
        const BasicPoint aim = chain.GetAxialPoint(side.endIndex);
        const bool turned = neighbour.AdjustToNode(aim);
        chain.MoveEndPoint(side.GetFarIndex(), neighbour.GetCorner());
        if (!turned) return false;
        // The side has settled once the far corner's move leaves the axial point where the
        // neighbour aimed. Without a sideways shift that point is the end point, so one round is
        // enough.
        if (chain.GetAxialPoint(side.endIndex).IsCoincident(aim)) return true;
    }
    return false;
}

BasicPoint NodeEditFilterBase::GetFarNodePoint(const NodeEditSide& side)
{
    return side.neighbour->GetCorner() +
           (side.GetFarAxialPoint() - side.chain.GetEndPoint(side.GetFarIndex()));
}

NodeEditFilterBase::AngleRecord
NodeEditFilterBase::MakeNeighbourAngleRecord(const NodeEditNeighbour& neighbour, const Vector3& leg)
{
    // A leg straight on from the far side gives 0, a square turn Pi/2 and a leg folded back Pi. A
    // leg of no length counts as straight.
    return {.angle = leg.IsZero() ? 0.0 : leg.AngleTo(-neighbour.GetFarDirection()),
            .valid = neighbour.GetBend().ObjectExists(),
            .straightAllowed = neighbour.IsStraightAllowed()};
}

bool NodeEditFilterBase::IsAngleAllowed(const AngleRecord& record)
{
    if (!record.valid) return true;
    if (IsZeroWithin(record.angle)) return record.straightAllowed;
    return !IsEqualWithin(record.angle, Pi) &&
           !Routing::IsWithinSnapAngle(Routing::AngleTolerance, record.angle);
}

bool NodeEditFilterBase::IsTooShort(const NodeEditSide& side, double length)
{
    return !Utility::IsPositiveAndAtLeast(length,
                                          side.chain.IsCollapsed() ? 0.0 : side.chain.GetMinimumLength());
}

bool NodeEditFilterBase::IsTooLong(const NodeEditSide& side, double length)
{
    // Only the run at the node's end is measured against the limit: with a length of 10 and a span
    // of 4 beyond that run, 6 is compared.
    return length - side.chain.GetSpanBeyondEndRun(side.endIndex) > Routing::GetMaximumSegmentLength();
}

bool NodeEditFilterBase::IsChainConsistent(const NodeEditChain& chain)
{
    const Vector3 shift = chain.GetAxialPoint(0) - chain.GetEndPoint(0);
    if (shift.IsZero()) return true;

    const Vector3 axis = chain.GetAxialPoint(1) - chain.GetEndPoint(0);
    // The four points must form a rectangle. With end points (0, 0) and (10, 2) and axial points
    // (0, 2) and (10, 0), both axes are (10, 0) and both shifts (0, 2), so the chain passes.
    return axis.IsCodirectional(chain.GetEndPoint(1) - chain.GetAxialPoint(0)) &&
           shift.IsCodirectional(chain.GetEndPoint(1) - chain.GetAxialPoint(1)) &&
           axis.IsPerpendicular(shift);
}

}  // namespace Editing
