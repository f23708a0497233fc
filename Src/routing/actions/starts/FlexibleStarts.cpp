#include "routing/actions/starts/FlexibleStarts.h"

#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "routing/actions/FlexibleCurve.h"
#include "routing/actions/RoutePieces.h"
#include "routing/path/FlexRouteSegments.h"
#include "routing/run/PlacementContext.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/ConnectionError.h"

#include <algorithm>

namespace Routing {

using ObjectModel::FlexibleSegment;
using Topology::PortRef;

StartResult PreRoutingRigidFromFlexAction::PrepareStart()
{
    if (!startPort || startPort->IsConnected()) return StartResult::Free;
    const Ledra::Ref<FlexibleSegment> owner = FlexibleSegment::CastFrom(startPort->GetModifiableOwner());
    if (!owner || !owner->HasEndPorts()) return StartResult::Free;
    // The duct's end turns to meet the route, so a locked or grouped one cannot be started from.
    if (!Editing::UnitManager(owner).IsEditable() || startPort->GetDomain() != routingData.GetDomain())
        return StartResult::Abort;

    AdoptStartPort();
    chain.SetStart(owner, startPort);
    return StartResult::Prepared;
}

void PreRoutingRigidFromFlexAction::Finish(Utility::MepPortPair& route)
{
    if (!IsStartToBeConnected() || !route.first) return;
    if (route.first->GetSize() != startPort->GetSize()) {
        if (const std::optional<Utility::ConnectionMessage> refusal = AddTransition(route)) {
            // The route is kept, but the user must learn that it does not begin at the duct.
            Utility::ConnectionError(*refusal).Show();
            ConcludeStart(StartResult::Free);
            return;
        }
    }

    // A duct that is also the route's target has had its other end turned already, though not yet connected.
    const bool closesRing = std::ranges::count(context.touchedObjects, chain.GetStartObject()) > 1;
    const PortRef rigidPort = chain.IsEmpty() ? route.first : chain.GetLastCreated()->GetPort(0);
    AlignFlexibleEnd(startPort, rigidPort, /*keepOtherEnd=*/closesRing);
}

/// Why there is none: the default could not be made, or the first leg has no room for it.
std::optional<Utility::ConnectionMessage>
PreRoutingRigidFromFlexAction::AddTransition(Utility::MepPortPair& route)
{
    const TransitionRef transition =
        Utility::CreateDefaultTransition(Utility::GetDomainSubtypeTable(routingData.GetDomain()));
    if (!transition) return Utility::ConnectionMessage::SegmentsDiffer;
    chain.Append(transition);
    const Stance stance{route.first->GetPosition(), -route.first->GetDirection(),
                        route.first->GetWidthDirection()};
    SetUpTransition(transition, routingData, stance, startPort->GetSize(), route.first->GetSize());

    const PortRef newStart = CutRunBackTo(transition->GetPort(1)->GetPosition(), route.first);
    if (!newStart) {
        chain.RemoveLast();
        return Utility::ConnectionMessage::FlexibleTransitionTooLong;
    }
    route.first = newStart;
    return std::nullopt;
}

StartResult PreRoutingFlexAction::PrepareStart()
{
    if (!startPort) return StartResult::Free;
    if (startPort->GetDomain() != routingData.GetDomain() ||
        startPort->GetConnectionType() != routingData.GetConnectionType())
        return StartResult::Abort;
    const ObjectModel::MEPObjectRef owner = startPort->GetModifiableOwner();
    if (Editing::UnitManager(owner).HasBlockedMember() || startPort->GetShape() != routingData.GetShape())
        return StartResult::Free;
    if (const FlexibleRef duct = FlexibleSegment::CastFrom(owner); duct && !duct->HasEndPorts())
        return StartResult::Free;

    routingData.SetLayerIndex(owner->GetLayer());
    routingData.SetWidth(startPort->GetWidth());
    routingData.SetHeight(startPort->GetHeight());
    routingData.SetMEPSystemIndex(startPort->GetSystemIndex());
    context.touchedObjects.push_back(owner);
    return StartResult::Prepared;
}

void PreRoutingFlexAction::PrepareRouteSegments(RouteSegments& path)
{
    auto* curve = dynamic_cast<FlexRouteSegments*>(&path);
    if (!IsStartToBeConnected() || curve == nullptr) return;

    if (const FlexibleRef existing = FindDuctToLengthen()) {
        curve->SetInitialPoints(existing->GetControlPointsEndingAt(startPort));
        const PortRef otherEnd = existing->GetOtherEndPort(startPort);
        if (otherEnd->IsConnected()) curve->SetStartAxes(otherEnd->GetDirections());
    } else {
        curve->SetStartAxes(GetFacingAxes(startPort));
        curve->SetStartPoint(startPort->GetPosition());
    }
}

void PreRoutingFlexAction::Finish(Utility::MepPortPair& route)
{
    if (!IsStartToBeConnected() || !route.first) return;

    const FlexibleRef routed = FlexibleSegment::CastFrom(route.first->GetModifiableOwner());
    if (const FlexibleRef existing = FindDuctToLengthen())
        TakeOverCurve(existing, routed);
    else
        FaceStartPort(routed);
}

/// A duct that may not be edited, being locked or grouped, is met like the port of any other element.
PreRoutingFlexAction::FlexibleRef PreRoutingFlexAction::FindDuctToLengthen() const
{
    const FlexibleRef existing = FlexibleSegment::CastFrom(startPort->GetModifiableOwner());
    return existing && Editing::UnitManager(existing).IsEditable() ? existing : nullptr;
}

/// The routed duct runs through the existing one and on. That keeps its identity and the order of its ports.
void PreRoutingFlexAction::TakeOverCurve(const FlexibleRef& existing, const FlexibleRef& routed)
{
    std::vector<Kelvra::BasicPoint> points = routed->GetControlPoints();
    if (startPort->GetIndex() == 0) std::ranges::reverse(points);
    existing->SetLocation(points.front());
    existing->SetProgramFlag();
    existing->SetControlPoints(points);

    const PortRef otherEnd = existing->GetOtherEndPort(startPort);
    if (!otherEnd->IsConnected()) otherEnd->SetDirections(routed->GetPort(0)->GetDirections());
    startPort->SetDirections(routed->GetPort(1)->GetDirections());
    existing->Regenerate();
    ObjectModel::MEPObject::DeleteElement(routed);
}

void PreRoutingFlexAction::FaceStartPort(const FlexibleRef& routed) const
{
    const PortRef port = routed->GetPort(0);
    if (port->GetDirection().IsEqual(-startPort->GetDirection()) && port->GetWidth() == startPort->GetWidth())
        return;
    routed->SetProgramFlag();
    port->SetDirections(GetFacingAxes(startPort));
    routed->Regenerate();
}

}  // namespace Routing
