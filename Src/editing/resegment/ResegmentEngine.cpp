/*
 * Moves the joint between two straights along their common run, absorbing the straights it passes.
 * The constructor fixes the run from the unchanged objects. Track projects the cursor onto it, and
 * Recompute loads a new sandbox copy, moves the two ends that meet at the joint and notes what has
 * to be drawn, reseated or removed. Apply finishes that last state by moving take-offs, deleting
 * passed straights and merging the sandbox into the project. An empty changedSegments means that
 * there is nothing to apply.
 */
#include "editing/resegment/ResegmentEngine.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/tracker/TrackerLabels.h"
#include "topology/Port.h"
#include "utility/UndoScope.h"
#include "utility/elements/Editability.h"
#include "utility/input/HostInputPlane.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SidePorts.h"
#include "utility/sets/MEPObjectSet.h"

#include <algorithm>
#include <utility>

namespace Editing {

namespace {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using ObjectModel::RigidSegment;
using Utility::GetPortAtOtherEnd;
using Utility::GetPortAtOtherEndConst;

RigidSegmentRef SegmentOf(const PortRef& port)
{
    return RigidSegment::CastFrom(port->GetModifiableOwner());
}

bool IsEndOfEditableSegment(const ConstPortRef& port)
{
    // Side ports are ruled out by their index, so a joint with a take-off does not count as an
    // end. A null port gives false, which ends CollectRun at an open end.
    return port && port->GetIndex() < Utility::FirstSidePortIndex &&
           Ledra::Is<RigidSegment>(port->GetOwner()) && Utility::IsElementEditable(port->GetOwner());
}

/// The entry port of each straight, from the owner of `start` on, as far as editable ones follow each other.
std::vector<ConstPortRef> CollectRun(const ConstPortRef& start)
{
    std::vector<ConstPortRef> entries;
    for (ConstPortRef entry = start; IsEndOfEditableSegment(entry);
         entry = GetPortAtOtherEndConst(entry)->GetConnectedPortConst())
        entries.push_back(entry);
    return entries;
}

bool MeetsItsPartner(const ConstPortRef& port)
{
    const ConstPortRef partner = port->GetConnectedPortConst();
    // An open port has no partner to lose and passes.
    return !partner || port->GetPosition().IsCoincident(partner->GetPosition());
}

bool HasBlockedPartner(const ConstPortRef& port)
{
    return port->IsConnected() &&
           !Utility::IsElementUnblocked(/*checkOwnership=*/true, port->GetConnectedOwnerConst());
}

/// A straight either vanishes or keeps room for its connectors. `end` is the one that stays.
BasicPoint KeepMinimumLength(const PortRef& end, const BasicPoint& joint)
{
    const double minimum = SegmentOf(end)->GetEndConnectorLength(/*includeMaleEnds=*/false);
    const double length = end->GetPosition().DistanceTo(joint);
    // A length of zero is left alone, as that straight is to vanish. With a minimum of 20, a joint
    // 5 from the end is pushed out to 20, while one at 0 stays. The port's direction points out of
    // the straight, hence the minus sign.
    const bool tooShort = Kelvra::IsPositiveWithin(length) && Kelvra::IsLessWithin(length, minimum);
    return tooShort ? end->GetPosition() - end->GetDirection() * minimum : joint;
}

void MoveTakeOffToSegment(const RigidSegmentRef& segment, const Ledra::Ref<ObjectModel::TakeOff>& takeOff)
{
    const PortRef mountingPort = takeOff->GetSecondPort();
    const PortRef formerSeat = mountingPort->GetConnectedPort();
    // The take-off already sits on this straight, as most do after a short move; adding a port
    // would double its seat.
    if (segment->HasPort(formerSeat)) return;

    ObjectModel::SidePortSeat seat = takeOff->GetSeat();
    // The former seat has to be read before it is removed two steps below.
    seat.direction = formerSeat->GetDirection();
    const PortRef sidePort = segment->AddSidePort(seat);
    SegmentOf(formerSeat)->RemoveSidePort(formerSeat->GetIndex(), /*updateSymbol=*/false);
    // Stood on its new host before the side port takes a copy of its ports.
    takeOff->MountOnSegment(segment, sidePort);
    sidePort->AdoptSettingsFrom(mountingPort, /*swapSizes=*/false);
    sidePort->ConnectTo(mountingPort);
}

/// A level run gets a level plane, a sloped one the plane of its slope, and a riser the one facing the
/// viewer.
Vector3 ComputeInputPlaneNormal(const Vector3& along)
{
    Vector3 toward = along.InPlan();
    if (along.IsZeroInPlan())
        toward = Kelvra::ToVector(HostApi::Services().GetCamera().GetViewVector()).InPlan().Normalized();
    else if (Kelvra::IsZeroWithin(along.z))
        toward = Kelvra::UnitZ;
    // The double product leaves the part of toward that is perpendicular to the run, reversed, so
    // the plane contains the run. For along (0.6, 0, 0.8), toward is (0.6, 0, 0) and the normal
    // comes out as (-0.8, 0, 0.6).
    return along.Cross(along.Cross(toward)).Normalized();
}

}  // namespace

bool ResegmentEngine::CanResegmentAt(const ConstPortRef& port)
{
    return IsEndOfEditableSegment(port) && IsEndOfEditableSegment(port->GetConnectedPortConst());
}

ResegmentEngine::ResegmentEngine(const ConstPortRef& port)
    : runStart(GetPortAtOtherEndConst(port)), initialJoint(port->GetPosition()), joint(initialJoint)
{
    // The port must have passed CanResegmentAt, or the list may be empty and back() invalid. The
    // run begins at the far end of the picked straight and leads through the joint; straights
    // behind that end take no part.
    const std::vector<ConstPortRef> entries = CollectRun(runStart);
    runEnd = GetPortAtOtherEndConst(entries.back());
    runLine = {runStart->GetPosition(), runEnd->GetPosition()};

    // The neighbours at both ends are loaded too, so that Recompute can check whether the moved
    // straights still meet them.
    if (runStart->IsConnected()) objects.push_back(runStart->GetConnectedOwnerConst());
    for (const ConstPortRef& entry : entries) objects.push_back(entry->GetOwner());
    if (runEnd->IsConnected()) objects.push_back(runEnd->GetConnectedOwnerConst());

    length.Show(0.0);
    distance.Show(0.0);
    trackerItems.AddLengthItem(length).SetText(GetTrackerLabel(Routing::TrackerLabel::Length));
    Trakka::PrepareDistanceItem(trackerItems.AddLengthItem(distance));
}

// The input

bool ResegmentEngine::SetInputPlane() const
{
    return Utility::SetHostInputPlane(runLine.GetStart(), ComputeInputPlaneNormal(runLine.GetDirection()));
}

void ResegmentEngine::OnValueChanged(const Routing::BaseProperty& property)
{
    const Vector3 along = runLine.GetDirection();
    const Vector3 moved = joint - initialJoint;
    // A typed length counts from the start of the run, a typed distance from the initial joint
    // towards the side the joint is on now, or towards the start if it has not moved. With the
    // initial joint at 4 and the current one at 6, a distance of 1 leads to 5; with no move yet,
    // to 3.
    const BasicPoint target =
        &property == &length
            ? runLine.GetStart() + along * length.GetValue()
            : initialJoint + (moved.IsZero() ? -along : moved.Normalized()) * distance.GetValue();
    // The joint is not set here; the host's input position is moved instead.
    HostApi::Services().MoveInputPosition(Kelvra::ToCoord(target));
}

void ResegmentEngine::DrawFeedback() const
{
    for (const PortRef& entry : changedSegments) entry->GetOwner()->DrawFeedback();
    feedback.DrawLine(inputPoint, joint);
}

void ResegmentEngine::Track(const BasicPoint& point)
{
    inputPoint = point;
    const BasicPoint target = ProjectOntoRun(point);
    // At an end of the run a straight vanishes, which would give the neighbour there another partner.
    const bool refused = (target.IsCoincident(runLine.GetStart()) && HasBlockedPartner(runStart)) ||
                         (target.IsCoincident(runLine.GetEnd()) && HasBlockedPartner(runEnd));
    // A refused target keeps the last joint, but the cut is still computed again.
    Recompute(refused ? joint : target);
}

/// The nearest point between the run's ends as seen in plan; for a riser, as seen from the side.
BasicPoint ResegmentEngine::ProjectOntoRun(const BasicPoint& point) const
{
    const Vector3 along = runLine.GetDirection();
    const Vector3 seen = along.IsZeroInPlan() ? along : along.InPlan();
    // Dividing by the squared plan length turns a plan distance into one along the slope. For the
    // direction (0.6, 0, 0.8) and a cursor 3 away in plan, 3 * 0.6 / 0.36 = 5, which is the point
    // (3, 0, 4) from the start. A riser has no plan length and is measured along itself.
    const double position = (point - runLine.GetStart()).Dot(seen) / seen.Dot(seen);
    return runLine.GetStart() + along * std::clamp(position, 0.0, runLine.GetLength());
}

// The new cut

void ResegmentEngine::Recompute(const BasicPoint& newJoint)
{
    joint = newJoint;
    // These refer to the previous sandbox contents and are dropped before the reload. Loading the
    // unchanged objects again keeps successive cuts from adding up.
    changedSegments.clear();
    removalStretch = {};
    sandbox.Load(objects);
    distance.Show(initialJoint.DistanceTo(joint));

    const PortRef start = sandbox.MapRef(runStart);
    // Leaves no changed segments behind, so Apply does nothing.
    if (!start || !sandbox.MapRef(runEnd)) return;

    const PortRef before = GetPortAtOtherEnd(start);
    const PortRef after = FindEntryAfterJoint(start);
    const PortRef farEnd = GetPortAtOtherEnd(after);
    // The first straight is checked first and the second one then works on the corrected cut, so
    // the second has the last word.
    const BasicPoint cut = KeepMinimumLength(farEnd, KeepMinimumLength(start, joint));

    // The first straight is moved at its far end, the second at its entry. This order also fixes
    // the order of changedSegments, on which ReseatTakeOffs relies.
    const double firstLength = MoveEnd(start, before, cut);
    const double secondLength = MoveEnd(after, after, cut);
    // A straight that lies a hair off the run's line cannot reach the cut and stay joined at its other end;
    // then the run is not cut.
    if (!before->GetPosition().IsCoincident(after->GetPosition()) || !MeetsItsPartner(start) ||
        !MeetsItsPartner(farEnd)) {
        changedSegments.clear();
        return;
    }
    length.Show(firstLength);

    // The stretch runs from the first port to the last port of what disappears. In a run with
    // joints at 0, 4, 7 and 12, a cut at 8 removes the straight from 4 to 7, a cut at 0 the first
    // one, and a cut at 12 the last two.
    if (Kelvra::IsZeroWithin(firstLength))
        removalStretch = {start, after->GetConnectedPort()};
    else if (Kelvra::IsZeroWithin(secondLength))
        removalStretch = {before->GetConnectedPort(), farEnd};
    else if (before->GetConnectedPort() != after)
        removalStretch = {before->GetConnectedPort(), after->GetConnectedPort()};
}

PortRef ResegmentEngine::FindEntryAfterJoint(const PortRef& start) const
{
    const PortRef end = sandbox.MapRef(runEnd);
    const double position = runLine.GetParameter(joint);
    PortRef farEnd = GetPortAtOtherEnd(start);
    // The first straight is skipped before the first test, so the result is a later one even if
    // the joint moves back. With joints at 0, 4, 7 and 12, position 2 or 5 yields the entry at 4,
    // and 8 the one at 7. Position 7 also yields the entry at 7, since a far end exactly at the
    // joint does not count as beyond it.
    do {
        farEnd = GetPortAtOtherEnd(farEnd->GetConnectedPort());
    } while (farEnd != end &&
             !Kelvra::IsGreaterWithin(runLine.GetParameter(farEnd->GetPosition()), position));
    return GetPortAtOtherEnd(farEnd);
}

double ResegmentEngine::MoveEnd(const PortRef& entry, const PortRef& end, const BasicPoint& target)
{
    const RigidSegmentRef segment = SegmentOf(entry);
    const double formerLength = segment->GetStraightLength();
    segment->MoveEndPortTo(end, target, {.updateSymbol = true, .keepSidePorts = true});

    // A straight reduced to nothing is left out, so it is neither drawn nor given take-offs; its
    // length of 0 tells Recompute to remove it.
    const double newLength = segment->GetStraightLength();
    if (Kelvra::IsPositiveWithin(newLength) && !Kelvra::IsEqualWithin(newLength, formerLength))
        changedSegments.push_back(entry);
    return newLength;
}

// The commit

void ResegmentEngine::Apply()
{
    if (changedSegments.empty()) return;
    // Take-offs have to leave the passed straights before those are deleted.
    ReseatTakeOffs();
    RemovePassedSegments();

    Utility::UndoScope undo(Utility::UndoName::MoveConnection);
    undo.SwitchDatabase();
    std::vector<MEPObjectRef> affected;
    // A failed merge returns before the commit and leaves the selection as it was.
    if (sandbox.MergeAndRefresh(affected) != NoError) return;
    undo.RestoreDatabase();

    Utility::MEPObjectSet selection;
    selection.AddAll(affected);
    selection.SelectElements();
    undo.Commit();
}

/// A take-off exactly at the joint ends up on the second straight.
void ResegmentEngine::ReseatTakeOffs()
{
    // Positions come from the project's own objects, where the take-offs still stand in their
    // original places, and not from the sandbox, whose straights have already been moved.
    std::vector<std::pair<ConstTakeOffRef, double>> takeOffs;
    for (const ConstPortRef& entry : CollectRun(runStart))
        for (const ConstTakeOffRef& takeOff : UnitManager(entry->GetOwner()).GetTakeOffs())
            takeOffs.emplace_back(
                takeOff,
                runLine.GetParameter(takeOff->GetConstSecondPort()->GetConnectedPortConst()->GetPosition()));

    // If the joint moves from 4 to 6, a take-off at 5 falls into the range 0 to 6 and changes to
    // the first straight. One at 6 fits both ranges and is moved twice, ending on the straight
    // listed last.
    for (const PortRef& entry : changedSegments) {
        const double from = runLine.GetParameter(entry->GetPosition());
        const double to = runLine.GetParameter(GetPortAtOtherEnd(entry)->GetPosition());
        for (const auto& [takeOff, position] : takeOffs)
            if (Kelvra::IsLessOrEqualWithin(from, position) && Kelvra::IsLessOrEqualWithin(position, to))
                MoveTakeOffToSegment(SegmentOf(entry), sandbox.MapRef(takeOff));
    }
}

void ResegmentEngine::RemovePassedSegments()
{
    if (removalStretch.AreBothMissing()) return;

    // The partners on both sides are taken before the deletion, as they are the ports to be joined
    // afterwards.
    const PortRef before = Utility::DisconnectPortQuietly(removalStretch.first);
    const PortRef after = Utility::DisconnectPortQuietly(removalStretch.second);
    for (const MEPObjectRef& segment : Utility::CollectChainOwners(removalStretch))
        ObjectModel::MEPObject::DeleteElement(segment);
    // At an open end of the run one partner is missing, and the remaining straight then stays open
    // there.
    if (before && after) Utility::ConnectPorts(before, after);
}

}  // namespace Editing
