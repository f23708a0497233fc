#include "routing/actions/ends/FlexibleEnds.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/actions/FlexibleCurve.h"
#include "routing/actions/ends/PostRoutingToFittingAction.h"
#include "utility/elements/Editability.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"

#include <algorithm>

namespace Routing {

using Kelvra::BasicPoint;
using ObjectModel::FlexibleSegment;
using Topology::ConstPortRef;
using Topology::PortRef;
using Utility::ConnectionMessage;

namespace {

/// Whether the last stretch of the control polygon, up to this end of a flexible duct, runs that way.
bool RunsOutAlong(const ConstPortRef& end, const Kelvra::Vector3& direction)
{
    const std::vector<BasicPoint> points =
        FlexibleSegment::CastFrom(end->GetOwner())->GetControlPointsStartingAt(end);
    return points.size() < 2 || (points[0] - points[1]).IsCodirectional(direction);
}

void SetEndAxes(ObjectModel::MEPObject& duct, const CurveEnds& ends)
{
    duct.SetProgramFlag();
    duct.GetPort(0)->SetDirections(ends.start);
    duct.GetPort(1)->SetDirections(ends.end);
    duct.Regenerate();
}

}  // namespace

void PostRoutingRigidToFlexAction::Perform(Utility::MepPortPair& route, const PortRef& targetPort)
{
    performed = Refuse(ConnectionMessage::FlexibleTargetConnectionTypeDiffers);
    if (route.AreBothMissing()) return;

    routeEnd = route.second;
    target = targetPort;
    performed = CanReachTarget() && (routeEnd->GetSize() == target->GetSize() || PrepareTransition(route));
}

bool PostRoutingRigidToFlexAction::CanReachTarget()
{
    // The duct's end turns to meet the route, which one that its part has left without an end cannot.
    const ObjectModel::ConstMEPObjectRef duct = target->GetOwner();
    if (!ObjectModel::IsFlexibleSegmentRef(duct) || !ObjectModel::HasEndPorts(*duct) ||
        !Utility::IsElementEditable(duct) || target->GetDomain() != routingData.GetDomain())
        return Refuse(ConnectionMessage::FlexibleTargetConnectionTypeDiffers);
    if (target->GetConnectionType() != routingData.GetConnectionType())
        return Refuse(ConnectionMessage::FlexibleConnectionTypesDiffer);
    if (target->GetShape() != Topology::Shape::Circle)
        return Refuse(ConnectionMessage::FlexibleTargetConnectionTypeDiffers);
    if (RunsOutAlong(target, routeEnd->GetDirection()) ||
        !routeEnd->GetPosition().IsCoincident(target->GetPosition()))
        return Refuse(ConnectionMessage::FlexibleGeometry);
    return true;
}

bool PostRoutingRigidToFlexAction::PrepareTransition(const Utility::MepPortPair& route)
{
    const TransitionRef transition = Utility::CreateDefaultTransition(subtypeTable);
    if (!transition) return Refuse(ConnectionMessage::FlexibleSizeDiffers);
    result = OwnedRun(transition);

    const double length = transition->GetStraightLength();
    const BasicPoint start = routeEnd->GetPosition() - routeEnd->GetDirection() * length;
    if (length > target->GetPosition().DistanceTo(FindLastRouteCorner(route)) || !LocateCut(start, routeEnd))
        return Refuse(ConnectionMessage::FlexibleTransitionTooLong);

    SetUpTransition(transition, routingData, {start, routeEnd->GetDirection(), routeEnd->GetWidthDirection()},
                    routeEnd->GetSize(), target->GetSize());
    return true;
}

void PostRoutingRigidToFlexAction::Finish()
{
    if (!performed) return;
    AlignFlexibleEnd(target, routeEnd);
    if (!result.IsEmpty()) CutRunBackTo(result.ports.first->GetPosition(), routeEnd);
}

void PostRoutingFlexAction::Perform(Utility::MepPortPair& route, const PortRef& targetPort)
{
    performed = Refuse(ConnectionMessage::SegmentsDiffer);
    routeDuct = FlexibleSegment::CastFrom(Topology::Port::GetOwnerOf(route.first));
    if (!routeDuct) return;

    target = targetPort;
    performed = SuitsTarget() && CanReachTarget();
}

bool PostRoutingFlexAction::SuitsTarget()
{
    // A duct that its part has left without an end is left as it is, as a blocked one is.
    const ObjectModel::ConstMEPObjectRef owner = target->GetOwner();
    if (Editing::UnitManager(owner).HasBlockedMember() ||
        (ObjectModel::IsFlexibleSegmentRef(owner) && !ObjectModel::HasEndPorts(*owner)))
        return Refuse(ConnectionMessage::SegmentsDiffer);
    if (target->GetDomain() != routingData.GetDomain())
        return Refuse(ConnectionMessage::FlexibleToolTypeDiffers);
    if (target->GetShape() != routingData.GetShape()) return Refuse(ConnectionMessage::FlexibleShapeDiffers);
    if (target->GetConnectionType() != routingData.GetConnectionType())
        return Refuse(ConnectionMessage::FlexibleTargetConnectionTypeDiffers);
    if (!Kelvra::IsEqualWithin(target->GetWidth(), routingData.GetWidth()))
        return Refuse(ConnectionMessage::FlexibleSizeDiffers);
    return true;
}

/// A duct that may not be edited, being locked or grouped, is met like a rigid port and is not taken over.
/// Nor is one whose far end meets the duct that the route lengthens: two ducts that close a ring stay two, as
/// one cannot be connected to itself.
PostRoutingFlexAction::FlexibleRef PostRoutingFlexAction::FindDuctToAbsorb() const
{
    const FlexibleRef other = FlexibleSegment::CastFrom(target->GetModifiableOwner());
    if (!other || !Utility::IsElementEditable(other)) return nullptr;

    const ConstPortRef beyond = other->GetConstOtherEndPort(target)->GetConnectedPortConst();
    const bool closesRing = beyond && ObjectModel::IsFlexibleSegmentRef(beyond->GetOwner()) &&
                            std::ranges::find(touchedObjects, beyond->GetOwner()) != touchedObjects.end();
    return closesRing ? nullptr : other;
}

/// A port that is not absorbed must be met where it is, and a duct that the route lengthens cannot also be
/// absorbed by it.
bool PostRoutingFlexAction::CanReachTarget()
{
    const PortRef routeEnd = routeDuct->GetPort(1);
    const bool reachable =
        FindDuctToAbsorb()
            ? std::ranges::find(touchedObjects, target->GetModifiableOwner()) == touchedObjects.end()
            : routeEnd->GetPosition().IsCoincident(target->GetPosition());
    if (!reachable || RunsOutAlong(routeEnd, target->GetDirection()))
        return Refuse(ConnectionMessage::FlexibleGeometry);
    return true;
}

void PostRoutingFlexAction::Finish()
{
    if (const FlexibleRef other = FindDuctToAbsorb())
        Absorb(other);
    else
        SetEndAxes(*routeDuct, ComputeCurveEnds(routeDuct->GetControlPoints(), target));
}

void PostRoutingFlexAction::Absorb(const FlexibleRef& other)
{
    std::vector<BasicPoint> points = routeDuct->GetControlPoints();
    for (const BasicPoint& point : other->GetControlPointsStartingAt(target)) points.push_back(point);
    CurveEnds ends = ComputeCurveEnds(points);

    const PortRef farEnd = other->GetOtherEndPort(target);
    target = Utility::DisconnectPort(farEnd);
    if (target) ends.end = farEnd->GetDirections();

    routeDuct->SetControlPoints(points);
    SetEndAxes(*routeDuct, ends);
    ObjectModel::MEPObject::DeleteElement(other);
}

}  // namespace Routing
