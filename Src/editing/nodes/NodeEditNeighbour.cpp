#include "editing/nodes/NodeEditNeighbour.h"

#include "editing/nodes/NodeEditChain.h"
#include "geometry/BasicLine.h"
#include "geometry/Tolerance.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/filters/AngleTests.h"
#include "topology/Port.h"
#include "utility/elements/Editability.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/BendTurnGeometry.h"
#include "utility/ports/PortOperations.h"
#include "utility/runs/ConnectionPropagator.h"
#include "utility/runs/PlumbManager.h"
#include "utility/runs/RunWalks.h"
#include "utility/sets/MemberOperations.h"
#include "utility/sets/ObjectChangeSets.h"

#include <algorithm>
#include <array>

namespace Editing {

using namespace Kelvra;
using ObjectModel::Bend;
using Routing::IsFlat;
using Utility::ObjectChangeSets;

namespace {

/// The port's owner, if it is a straight that may be re-fitted.
ConstRigidSegmentRef GetStretchableOwner(const ConstPortRef& port)
{
    const ConstRigidSegmentRef segment = ObjectModel::RigidSegment::CastFrom(port->GetOwner());
    return segment && !PlumbNotGroupedFilter().Excludes(segment) ? segment : nullptr;
}

}  // namespace

NodeEditNeighbour::NodeEditNeighbour(const NodeEditChain& chain, int farEnd, bool elevate)
    : chainEnd(chain.GetEndPort(farEnd))
{
    state.corner = chain.GetEndPoint(farEnd);
    if (const ConstPortRef outerPort = chain.GetOuterPort(farEnd)) {
        const ConstMEPObjectRef owner = outerPort->GetOwner();
        if (Ledra::Is<Bend>(owner) && Utility::IsElementEditable(owner))
            TakeBend(outerPort);
        else
            CreateBend(outerPort, chain.GetEndPort(farEnd), elevate);
    }
    if (farPartner) FindFarLimit();
    if (workingCopy) state.angle = workingCopy->GetBendAngle();
    initial = snapshot = state;
}

void NodeEditNeighbour::TakeBend(const ConstPortRef& outerPort)
{
    bend = Ledra::ConstCast(Bend::CastFrom(outerPort->GetOwner()));
    workingCopy = Bend::CastFrom(bend->CloneElement());
    nearPort = outerPort;
    nearPortIndex = outerPort->GetIndex();
    farPartner = GetFarPort()->GetConnectedPortConst();
    farDirection = GetFarPort()->GetDirection();
    state.corner = bend->GetControlPoint();
    initialAxes = bend->GetWorldPositionAxes();
}

/// The new bend waits, dropped, until the chain leaves the line of the outer port.
void NodeEditNeighbour::CreateBend(const ConstPortRef& outerPort, const ConstPortRef& endPort, bool elevate)
{
    // A default bend turns in the plane of its width, which is upright when its height is level.
    const Topology::PortAxes axes = outerPort->GetDirections();
    const bool turnsInPlan = !elevate && IsFlat(axes.direction) && IsFlat(endPort->GetDirection());
    bend = workingCopy = CreateBendAtPort(outerPort, IsFlat(axes.GetHeightDirection()) == turnsInPlan);
    if (!bend) return;

    created = true;
    nearPortIndex = 1;
    nearPort = bend->GetConstPort(nearPortIndex);
    farPartner = outerPort;
    farDirection = -axes.direction;
    state.dropped = true;
}

void NodeEditNeighbour::FindFarLimit()
{
    farObjectBlocked = Utility::IsElementBlocked(/*checkOwnership=*/true, farPartner->GetOwner());
    const ConstRigidSegmentRef segment = farObjectBlocked ? nullptr : GetStretchableOwner(farPartner);
    if (!segment) {
        farLimit = farPartner->GetConnectionPoint();
        return;
    }

    const PlumbNotGroupedFilter filter;
    const PlumbManagerConst run(segment, &filter);
    const int side = farPartner->GetIndex();
    double room = run.GetTakeOffMargin(side);
    if (IsLessWithin(run.GetRunLength() - room, run.GetStretchLimit())) room = run.GetStretchLimit();
    farLimit = run.GetEndPoint(side) + farDirection * room;
    farFixedEnd = run.GetEndPoint(OtherEnd(side));
    farStretchable = true;
}

double NodeEditNeighbour::GetLegLength() const
{
    return IsDropped() ? 0.0 : workingCopy->GetLegLength(nearPortIndex);
}

ConstPortRef NodeEditNeighbour::GetFarPort() const
{
    return bend ? bend->GetConstPort(OtherEnd(nearPortIndex)) : nullptr;
}

void NodeEditNeighbour::SetState(const State& newState)
{
    if (workingCopy) {
        workingCopy->SetBendAngle(newState.angle);
        if (newState.sectionSwapped != state.sectionSwapped) SwapBendSection(workingCopy);
    }
    state = newState;
}

bool NodeEditNeighbour::AdjustToNode(const BasicPoint& node)
{
    if (!workingCopy) return true;

    const Vector3 leg = node - state.corner;
    if (leg.IsZero() || leg.Normalized().IsParallel(farDirection)) {
        const bool turnsBack = !leg.IsZero() && leg.Dot(farDirection) > 0.0;
        state.dropped = !turnsBack;
        if (!turnsBack) state.corner = initial.corner;
        return !turnsBack;
    }

    const int farPortIndex = OtherEnd(nearPortIndex);
    const State before = state;
    const auto turnFrom = [&](const Vector3& arrival, bool alongAxis) {
        SetState({initial.corner, arrival.AngleTo(node - initial.corner), /*dropped=*/false,
                  state.sectionSwapped, alongAxis});
    };
    Vector3 arrival = (-farDirection).SnapToAxis();
    turnFrom(arrival, /*alongAxis=*/true);
    if (!FarRunFaces(arrival)) {
        arrival = -farDirection;
        turnFrom(arrival, /*alongAxis=*/false);
    }
    if (!farPartner) return true;
    if (farStretchable &&
        IsLessOrEqualWithin(workingCopy->GetLegLength(farPortIndex), state.corner.DistanceTo(farLimit)))
        return true;

    const double angle =
        Utility::BendTurnGeometry(farLimit, arrival, node, workingCopy->GetConstPort(farPortIndex))
            .ComputeTurnAngle();
    if (IsZeroWithin(angle) || (farStretchable && IsLessWithin(angle, state.angle))) {
        SetState(before);
        return false;
    }
    state.angle = angle;
    workingCopy->SetBendAngle(angle);
    state.corner = farLimit + arrival * workingCopy->GetLegLength(farPortIndex);
    return true;
}

/// A run beyond that lies a hair off an axis is laid again from its fixed end to the bend's far port.
/// Arriving along the axis, the bend could leave that port where the run would turn away from it.
bool NodeEditNeighbour::FarRunFaces(const Vector3& arrival) const
{
    if (!farStretchable) return true;
    const BasicPoint farPort = state.corner - arrival * workingCopy->GetLegLength(OtherEnd(nearPortIndex));
    return (farPort - farFixedEnd).Normalized().IsEqual(arrival);
}

void NodeEditNeighbour::AlignSection(const Vector3& leg)
{
    if (!created || leg.IsZero()) return;

    const ConstPortRef port = bend->GetConstPort(0);
    const Topology::PortAxes axes = port->GetDirections();
    if (port->GetShape() == Topology::Shape::Circle || !axes.direction.IsVertical()) return;

    State aligned = state;
    if (leg.IsPerpendicular(axes.GetHeightDirection()))
        aligned.sectionSwapped = false;
    else if (leg.IsPerpendicular(axes.widthDirection))
        aligned.sectionSwapped = true;
    SetState(aligned);
}

bool NodeEditNeighbour::PlaceCreatedBend(const BasicPoint& node)
{
    if (!workingCopy) return true;

    const Vector3 leg = node - state.corner;
    const double angle = leg.AngleTo(-farDirection);
    if (leg.IsZero() || IsZeroWithin(angle) || IsEqualWithin(angle, Pi)) return false;
    placedTowards = node;

    const auto place = [&](bool exact) {
        if (nearPortIndex == 1)
            PlaceBendAtCorner(workingCopy, state.corner, -farDirection, node, exact);
        else
            PlaceBendAtCorner(workingCopy, state.corner, -leg.Normalized(), state.corner + farDirection,
                              exact);
    };
    place(/*exact=*/!state.arrivesAlongAxis);
    if (!state.arrivesAlongAxis || KeepsJoints(*workingCopy)) return true;
    // Laid along the run beyond, not the axis that it lies a hair off, the bend turns from that run.
    SetState({state.corner, angle, state.dropped, state.sectionSwapped, /*arrivesAlongAxis=*/false});
    place(/*exact=*/true);
    return true;
}

/// Laid along the axes that it lies a hair off, a bend could turn a port away from the port that it meets, or
/// its near leg away from the chain that is laid again towards the node.
bool NodeEditNeighbour::KeepsJoints(const Bend& placed) const
{
    return FacesWherePlaced(placed) &&
           std::ranges::all_of(std::array{chainEnd, farPartner}, [&](const ConstPortRef& other) {
               return !other || std::ranges::all_of(std::array{0, 1}, [&](int index) {
                   const ConstPortRef port = placed.GetConstPort(index);
                   return !port->GetPosition().IsCoincident(other->GetPosition()) ||
                          port->GetDirection().IsEqual(-other->GetDirection());
               });
           });
}

bool NodeEditNeighbour::HasChanged() const
{
    const ObjectModel::PositionAxes axes = workingCopy->GetWorldPositionAxes();
    return !workingCopy->GetControlPoint().IsCoincident(initial.corner) ||
           !IsEqualWithin(state.angle, initial.angle) || !axes.first.IsCodirectional(initialAxes.first) ||
           !axes.second.IsCodirectional(initialAxes.second) || !FacesWherePlaced(*bend);
}

/// Whether the near leg of a bend, the real one or the working copy, points at the node that the working copy
/// was last turned towards, where the chain is laid again. A turn within the tolerance leaves the real bend
/// as it was only where it does.
bool NodeEditNeighbour::FacesWherePlaced(const Bend& laid) const
{
    if (!placedTowards) return true;
    const ConstPortRef port = laid.GetConstPort(nearPortIndex);
    const Vector3 leg = *placedTowards - port->GetPosition();
    return leg.IsZero() || port->GetDirection().IsEqual(leg.Normalized());
}

void NodeEditNeighbour::Finish(ErrorCode result, ObjectChangeSets& changes)
{
    if (!workingCopy) return;

    if (created) changes.created.Add(bend);
    if (result == NoError && IsDropped()) {
        changes.deleted.Add(bend);
        changes.reconnected.Add(Topology::Port::GetOwnerOf(farPartner));
        bend = nullptr;
        nearPort = farObjectBlocked ? nullptr : farPartner;
    } else if (result == NoError && !created && HasChanged()) {
        bend->ResetOrientation();
        bend->SetLocation(workingCopy->GetLocation());
        // The working copy's axes were laid along the project's where that kept its joints.
        const ObjectModel::PositionFrame frame = workingCopy->GetPositionFrame();
        bend->SetExactPositionAxes(frame.axes);
        bend->SetPositionOrigin(frame.origin);
        bend->SetBendAngle(state.angle);
        bend->Regenerate();
        changes.modified.Add(bend);
    }

    if (!created) Utility::DeleteMEPElement(workingCopy);
    workingCopy = nullptr;
}

bool NodeEditNeighbour::CommitFarSide(ObjectChangeSets& changes)
{
    if (!bend || !farPartner) return true;
    if (farObjectBlocked && !created && farPartner->IsConnectionDataOutdated()) return false;

    const ConstRigidSegmentRef segment = farStretchable ? GetStretchableOwner(farPartner) : nullptr;
    if (segment && !GetFarPort()->GetPosition().IsCoincident(farPartner->GetConnectionPoint()))
        return RefitFarRun(segment, changes);
    JoinFarPartner(changes);
    return true;
}

void NodeEditNeighbour::JoinFarPartner(ObjectChangeSets& changes) const
{
    Utility::ReconnectPortsToEachOtherConst(&changes, GetFarPort(), farPartner);
    const ConstMEPObjectRef owner = farPartner->GetOwner();
    if (!farObjectBlocked && owner->IsConnectionDataOutdated()) changes.modified.Add(owner);
}

bool NodeEditNeighbour::RefitFarRun(const ConstRigidSegmentRef& segment, ObjectChangeSets& changes)
{
    const PlumbNotGroupedFilter filter;
    PlumbManager run(segment, &filter);
    const int side = run.GetEndPort(0) == farPartner ? 0 : 1;
    // In a ring the fitting beyond the run can be the other neighbour, which this edit has moved already. The
    // run then reaches to where that fitting is now, and is never joined to it across the gap.
    if (const ConstPortRef beyond = run.GetOuterPort(OtherEnd(side));
        beyond && !beyond->GetPosition().IsCoincident(run.GetEndPoint(OtherEnd(side))))
        run.SetOuterPort(OtherEnd(side), beyond, /*moveEndPoint=*/true);
    const BasicPoint fixedEnd = run.GetEndPoint(OtherEnd(side));
    const ConstPortRef port = GetFarPort();

    const std::optional<PointClass> place =
        BasicLine(fixedEnd, run.GetEndPoint(side)).ClassifyPoint(port->GetPosition());
    if (!place) {
        JoinFarPartner(changes);
        return true;
    }

    if (place == PointClass::BeforeStart ||
        !Utility::IsPositiveAndAtLeast(fixedEnd.DistanceTo(port->GetPosition()), run.GetStretchLimit())) {
        // The bend joins what lay beyond the run only if it reaches it.
        const ConstPortRef beyond = run.GetOuterPort(OtherEnd(side));
        if (beyond && (place != PointClass::AtStart || UnitManager(beyond->GetOwner()).HasBlockedMember()))
            run.SetOuterPort(OtherEnd(side), nullptr, /*moveEndPoint=*/false);
        run.RemoveRun(/*commit=*/true);
        changes.Merge(run.changes);
        return true;
    }

    run.SetFirstStretchLimit(fixedEnd);
    run.SetOuterPort(side, port, /*moveEndPoint=*/true);
    run.SetSecondStretchLimit(fixedEnd);
    run.SetStretchMode(StretchMode::KeepInPlace);
    const bool fitted = run.Execute(/*commit=*/true);
    changes.Merge(run.changes);

    // The run takes over the connection data of the bend that it meets now.
    ConnectionPropagator propagator(changes, /*rebuild=*/false);
    propagator.PropagateAlongRun(run);
    changes.Merge(propagator.changes);
    return fitted;
}

}  // namespace Editing
