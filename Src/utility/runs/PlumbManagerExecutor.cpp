#include "utility/runs/PlumbManagerExecutor.h"

#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/ConnectionPropagator.h"

#include <algorithm>
#include <utility>

namespace Editing {

using namespace Kelvra;

namespace {

/// A run along an axis of the project lies exactly on it, whatever the frame's rounding. A straight that lies
/// a hair off an axis keeps its direction where the snap would part it from what it must meet: the points
/// that its far end must reach, or a port that it joins and that lies a hair further off the axis. Its up
/// vector is stood square to the direction that it gets, or a lean left by an earlier snap of the direction
/// alone would grow each time the run is laid again.
void SetStraightAxes(ObjectModel::RigidSegment& segment, const BasicPoint& start, const Vector3& direction,
                     Vector3 up, double length, const PlumbManagerExecutor::SnapTargets& targets)
{
    const Vector3 snapped = Vector3(direction).SnapToAxis();
    const BasicPoint snappedEnd = start + snapped * length;
    const bool snaps =
        std::ranges::all_of(targets.farEnds,
                            [&](const BasicPoint& end) { return snappedEnd.DistanceTo(end) <= Tolerance; }) &&
        std::ranges::all_of(targets.directions, [&](const Vector3& along) { return snapped.IsEqual(along); });
    const Vector3& along = snaps ? snapped : direction;
    if (const Vector3 square = up - along * up.Dot(along);
        !up.IsPerpendicular(along, FineTolerance) && !square.IsZero())
        up = square.Normalized();
    if (snaps)
        segment.SetPositionAxes({snapped, up});
    else
        segment.SetExactPositionAxes({direction, up});
}

}  // namespace

std::vector<double> SplitLength(double total, double minimum, double standard, double maximum)
{
    if (IsLessWithin(total, minimum)) return {IsLessWithin(maximum, total) ? total : minimum};
    if (IsGreaterOrEqualWithin(maximum, total) || !IsPositiveWithin(standard)) return {total};

    std::vector<double> pieces;
    for (double rest = total; IsPositiveWithin(rest); rest -= pieces.back()) {
        const double piece = std::min(standard, rest);
        const bool leavesSliver = IsGreaterWithin(minimum, rest - piece) && !IsEqualWithin(rest, piece);
        pieces.push_back(leavesSliver ? rest / 2.0 : piece);
    }
    return pieces;
}

PlumbManagerExecutor::PlumbManagerExecutor(PlumbManagerConst& collector, bool runsInSandbox)
    : run(collector), inSandbox(runsInSandbox)
{
}

bool PlumbManagerExecutor::Execute(bool commit)
{
    if (run.EndPointsCoincide()) {
        RemoveRun(/*commit=*/true);
        return true;
    }
    changes.Clear();
    if (!run.UpdateRunFrame() || run.straights.empty()) return false;

    const double length = run.GetSpan();
    CopyShiftedStraights(GetShift(length));
    FitStraightsToLength(length);
    PlaceAndConnectStraights();

    AssignTakeOffsToStraights();
    for (const TakeOffData& record : run.takeOffs) PlaceTakeOff(record);
    for (const TakeOffData& record : run.takeOffs) ReleaseDroppedTakeOff(record);

    RecordReplacedStraights();
    if (commit) changes.Commit(inSandbox);
    TransferToCollector();
    if (commit) PropagateConnections();
    return true;
}

void PlumbManagerExecutor::RemoveRun(bool commit)
{
    changes.Clear();
    for (const auto& end : run.ends) {
        if (end.port) changes.reconnected.Add(end.port->GetConnectedOwnerConst());
    }

    AssignTakeOffsToStraights();
    for (const TakeOffData& record : run.takeOffs) ReleaseDroppedTakeOff(record);
    RecordReplacedStraights();

    const ConstPortRef before = run.GetOuterPort(0);
    const ConstPortRef after = run.GetOuterPort(1);
    if (before && after && before->CheckCompatibility(after, {.directions = true}))
        Utility::ReconnectPortsToEachOtherConst(&changes, before, after);

    if (commit) changes.Commit(inSandbox);
    TransferToCollector();
}

double PlumbManagerExecutor::GetShift(double length) const
{
    switch (run.stretchMode) {
    case StretchMode::KeepFromEnd0: break;
    case StretchMode::KeepFromEnd1: return length - run.straights.back().end;
    case StretchMode::KeepInPlace: return run.secondStretchLimit - run.firstStretchLimit;
    }
    return 0.0;
}

void PlumbManagerExecutor::CopyShiftedStraights(double shift)
{
    newStraights = run.straights;
    for (StraightData& straight : newStraights) {
        straight.start += shift;
        straight.end += shift;
    }
    for (TakeOffData& record : run.takeOffs) record.position += shift;
}

void PlumbManagerExecutor::FitStraightsToLength(double length)
{
    TrimRunAtEnd0();
    const bool allLayBeforeEnd0 = newStraights.empty();
    TrimRunAtEnd1(length);

    if (!newStraights.empty()) {
        ExtendRun(0, newStraights.front(), length);
        ExtendRun(1, newStraights.back(), length);
    } else if (allLayBeforeEnd0) {
        ExtendRun(1, run.straights.back(), length);
    } else {
        ExtendRun(0, run.straights.front(), length);
    }
}

void PlumbManagerExecutor::TrimRunAtEnd0()
{
    while (!newStraights.empty() && IsNonPositiveWithin(newStraights.front().end)) newStraights.pop_front();

    if (!newStraights.empty() && IsNegativeWithin(newStraights.front().start)) {
        newStraights.front().start = 0.0;
        if (IsLessWithin(newStraights.front().end, run.minimumStraightLength)) newStraights.pop_front();
    }
    for (TakeOffData& record : run.takeOffs) {
        if (IsNonPositiveWithin(record.position)) record.dropped = true;
    }
}

void PlumbManagerExecutor::TrimRunAtEnd1(double length)
{
    while (!newStraights.empty() && IsGreaterOrEqualWithin(newStraights.back().start, length))
        newStraights.pop_back();

    if (!newStraights.empty() && IsGreaterWithin(newStraights.back().end, length)) {
        newStraights.back().end = length;
        if (IsLessWithin(length - newStraights.back().start, run.minimumStraightLength))
            newStraights.pop_back();
    }
    for (TakeOffData& record : run.takeOffs) {
        if (IsGreaterOrEqualWithin(record.position, length)) record.dropped = true;
    }
}

// The straight at that end grows to the standard length first; copies of the model fill the rest.
void PlumbManagerExecutor::ExtendRun(int side, StraightData model, double length)
{
    const bool hasEndStraight = !newStraights.empty();
    const double endPosition = side == 0 ? 0.0 : length;
    const double outwards = side == 0 ? -1.0 : 1.0;
    const auto innerEnd = side == 0 ? &StraightData::end : &StraightData::start;
    const auto outerEnd = side == 0 ? &StraightData::start : &StraightData::end;
    if (hasEndStraight && !IsPositiveWithin((endPosition - model.*outerEnd) * outwards)) return;

    double position = hasEndStraight ? model.*innerEnd : length - endPosition;
    const double maximum = hasEndStraight ? model.end - model.start : run.segmentLengthLimit;
    const std::vector<double> pieces = SplitLength((endPosition - position) * outwards,
                                                   model.endConnectorLength, run.segmentLengthLimit, maximum);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 || !hasEndStraight) {
            StraightData& copy =
                side == 0 ? newStraights.emplace_front(model) : newStraights.emplace_back(model);
            copy.segment = CloneStraight(model);
        }
        StraightData& straight = side == 0 ? newStraights.front() : newStraights.back();
        straight.*innerEnd = position;
        position += pieces[i] * outwards;
        straight.*outerEnd = position;
    }
}

ConstRigidSegmentRef PlumbManagerExecutor::CloneStraight(const StraightData& model) const
{
    const RigidSegmentRef clone =
        ObjectModel::RigidSegment::CastFrom(model.segment->CloneElement(/*keepLabel=*/false));
    if (inSandbox) ObjectModel::MEPObject::GenerateId(*model.segment.GetIdSpace(), clone);
    while (clone->GetPortCount() > Utility::FirstSidePortIndex)
        clone->RemoveSidePort(Utility::FirstSidePortIndex, inSandbox);
    return clone;
}

void PlumbManagerExecutor::PlaceAndConnectStraights()
{
    ConstPortRef previous = run.GetOuterPort(0);
    for (std::size_t index = 0; index < newStraights.size(); ++index) {
        const StraightData& straight = newStraights[index];
        PlaceStraight(straight, SnapTargetsOf(index));
        Utility::ReconnectPortsToEachOtherConst(&changes, previous, straight.GetPortFacing(0));
        previous = straight.GetPortFacing(1);
    }
    Utility::ReconnectPortsToEachOtherConst(&changes, previous, run.GetOuterPort(1));
    NoteOutdatedConnectionData();
}

/// A straight turned within the tolerance stays joined to its neighbours, but what they recorded of it when
/// they were joined may now lie beyond the tolerance, on a run that was a hair off its axis already.
void PlumbManagerExecutor::NoteOutdatedConnectionData()
{
    for (const StraightData& straight : newStraights) {
        if (straight.segment->IsConnectionDataOutdated()) changes.reconnected.Add(straight.segment);
    }
    for (const int side : {0, 1}) {
        if (const ConstPortRef outer = run.GetOuterPort(side); outer && outer->IsConnectionDataOutdated())
            changes.reconnected.Add(outer->GetOwner());
    }
}

PlumbManagerExecutor::StraightPlace PlumbManagerExecutor::PlaceOf(const StraightData& straight) const
{
    StraightPlace place{run.runFrame.ToGlobal({straight.start, 0.0, 0.0}),
                        run.runFrame.ToGlobal({straight.end, 0.0, 0.0}),
                        run.runFrame.VectorToGlobal(straight.axis)};
    if (!straight.forward) std::swap(place.port0, place.port1);
    return place;
}

// A very short straight keeps its ends within the tolerance when the run turns, but not its direction.
bool PlumbManagerExecutor::StaysInPlace(const StraightData& straight) const
{
    const StraightPlace place = PlaceOf(straight);
    const BasicLine axis = straight.segment->GetAxis();
    return axis.GetStart().IsCoincident(place.port0) && axis.GetEnd().IsCoincident(place.port1) &&
           (axis.GetEnd() - axis.GetStart())
               .Normalized()
               .IsCodirectional((place.port1 - place.port0).Normalized()) &&
           run.collectionFrame.VectorToGlobal(straight.axis).IsCodirectional(place.up);
}

bool PlumbManagerExecutor::IsRunEnd(std::size_t index, int side) const
{
    return side == 0 ? index == 0 : index + 1 == newStraights.size();
}

/// The port that a straight is joined to on one side of the run, where that already has its final place: the
/// run's outer port, or a neighbour that was laid before the straight or stays where it is.
ConstPortRef PlumbManagerExecutor::SettledNeighbour(std::size_t index, int side) const
{
    if (IsRunEnd(index, side)) return run.GetOuterPort(side);
    const std::size_t other = side == 0 ? index - 1 : index + 1;
    const StraightData& neighbour = newStraights[other];
    return other < index || StaysInPlace(neighbour) ? neighbour.GetPortFacing(1 - side) : nullptr;
}

/// The far end must reach the run's point there, unless the run ends freely there, and the settled port
/// beyond it that already meets that point. The straight must go on facing each settled port that meets one
/// of its ends.
PlumbManagerExecutor::SnapTargets PlumbManagerExecutor::SnapTargetsOf(std::size_t index) const
{
    const StraightData& straight = newStraights[index];
    const StraightPlace place = PlaceOf(straight);
    // The far end of a straight laid backwards faces the run's first end.
    const int farSide = straight.forward ? 1 : 0;

    SnapTargets targets;
    if (!IsRunEnd(index, farSide) || run.GetOuterPort(farSide)) targets.farEnds.push_back(place.port1);
    for (const int side : {0, 1}) {
        const bool far = side == farSide;
        const ConstPortRef neighbour = SettledNeighbour(index, side);
        if (!neighbour || !neighbour->GetPosition().IsCoincident(far ? place.port1 : place.port0)) continue;
        if (far) targets.farEnds.push_back(neighbour->GetPosition());
        // Ports that meet face each other: the one beyond the far end points back along the straight.
        targets.directions.push_back(far ? -neighbour->GetDirection() : neighbour->GetDirection());
    }
    return targets;
}

void PlumbManagerExecutor::PlaceStraight(const StraightData& straight, const SnapTargets& targets)
{
    if (StaysInPlace(straight)) return;
    const auto [port0, port1, up] = PlaceOf(straight);

    const RigidSegmentRef segment = Ledra::ConstCast(straight.segment);
    changes.modified.Add(segment);
    segment->ResetOrientation();
    // The run's own axis, not the line between the rounded ends, which for a short straight turns it by more
    // than its neighbours.
    const Vector3 along = run.runFrame.VectorToGlobal(Vector3(straight.forward ? 1.0 : -1.0, 0.0, 0.0));
    SetStraightAxes(*segment, port0, along, up, port0.DistanceTo(port1), targets);
    segment->SetPositionOrigin({});
    segment->SetLocation(port0);
    segment->SetStraightLength(std::abs(straight.end - straight.start));
    segment->Regenerate(inSandbox);
}

void PlumbManagerExecutor::RecordReplacedStraights()
{
    const auto segmentsOf = [](const std::deque<StraightData>& straights) {
        Utility::MEPObjectConstSet segments;
        for (const StraightData& straight : straights) segments.Add(straight.segment);
        return segments;
    };
    const Utility::MEPObjectConstSet before = segmentsOf(run.straights);
    const Utility::MEPObjectConstSet after = segmentsOf(newStraights);

    for (const ConstMEPObjectRef& segment : before) {
        if (!after.Contains(segment)) changes.deleted.Add(segment);
    }
    for (const ConstMEPObjectRef& segment : after) {
        if (!before.Contains(segment)) changes.created.Add(segment);
    }
}

void PlumbManagerExecutor::TransferToCollector()
{
    run.firstStretchLimit = run.secondStretchLimit;
    run.collectionFrame = run.runFrame;
    run.straights = std::exchange(newStraights, {});
    std::erase_if(run.takeOffs, [](const TakeOffData& record) { return record.dropped; });

    run.ends[0].port = run.straights.empty() ? nullptr : run.straights.front().GetPortFacing(0);
    run.ends[1].port = run.straights.empty() ? nullptr : run.straights.back().GetPortFacing(1);
}

void PlumbManagerExecutor::PropagateConnections()
{
    ConnectionPropagator propagator(changes, inSandbox);
    propagator.PropagateAlongRun(run);
    propagator.changes.Commit(inSandbox);
    changes.Merge(propagator.changes);
}

}  // namespace Editing
