#include "routing/actions/starts/PreRoutingRigidFromRigidAction.h"

#include "objectmodel/segments/RigidSegment.h"
#include "routing/assembly/RouteGeometry.h"
#include "routing/path/RouteSegments.h"
#include "routing/run/PlacementContext.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"

#include <utility>

namespace Routing {

using ObjectModel::MEPObject;
using ObjectModel::RigidSegment;
using Topology::Port;
using Topology::PortRef;

StartResult PreRoutingRigidFromRigidAction::PrepareStart()
{
    if (!IsUsableStartPort(startPort)) return StartResult::Free;
    startSegment = RigidSegment::CastFrom(startPort->GetModifiableOwner());
    if (!startSegment || !startSegment->HasEndPorts()) return StartResult::Free;
    if (!Editing::UnitManager(startSegment).IsEditable() || startPort->GetDomain() != routingData.GetDomain())
        return StartResult::Abort;
    if (HasTakeOffAtStartPort()) return StartResult::Free;

    AdoptStartPort();
    return StartResult::Prepared;
}

/// The route repeats the segment from its nearest take-off, so a take-off right at the clicked end leaves
/// nothing to repeat and no room for a first corner: such a start is not one this action can use.
bool PreRoutingRigidFromRigidAction::HasTakeOffAtStartPort() const
{
    const Editing::UnitManager unit(startSegment, startPort);
    const std::vector<Utility::ConstTakeOffRef> takeOffs = unit.GetTakeOffsAlongSegment();
    return !takeOffs.empty() &&
           unit.GetTakeOffPosition(takeOffs.front()).IsCoincident(startPort->GetPosition());
}

void PreRoutingRigidFromRigidAction::PrepareRouteSegments(RouteSegments& path)
{
    if (!IsStartToBeConnected()) return;
    auto repeated = MakeSegmentFromRigidSegment(path, startPort, /*stopAtTakeOff=*/true);
    // The route's straights are laid from the start of its start geometry, and `Finish` cuts the segment back
    // to the first of them. Laid from the far end, that cut could pass a take-off and leave it beside
    // nothing, so a segment that carries take-offs is repeated from its nearest take-off only.
    std::unique_ptr<Segment> whole;
    if (Editing::UnitManager(startSegment).GetTakeOffs().empty())
        whole = MakeSegmentFromRigidSegment(path, startPort, /*stopAtTakeOff=*/false);
    path.AddFixedSegment(std::move(repeated), std::move(whole));
}

void PreRoutingRigidFromRigidAction::Finish(Utility::MepPortPair& route)
{
    if (!IsStartToBeConnected() || !startSegment || !route.first) return;

    if (Ledra::Is<RigidSegment>(route.first->GetOwner()))
        AbsorbFirstStraight(route);
    else
        GiveWayToFitting(route.first);
}

/// The repeated part that `Finish` gives back to the segment: up to the end of the route's first straight, or
/// up to the fitting that has taken its place. With no take-off to keep, such a fitting takes the whole
/// segment.
std::optional<ClaimedPart>
PreRoutingRigidFromRigidAction::GetClaimedPart(const Utility::MepPortPair& route) const
{
    if (!IsStartToBeConnected() || !startSegment || !route.first) return std::nullopt;

    const Topology::ConstPortRef farEnd = Utility::GetPortAtOtherEnd(startPort);
    Kelvra::BasicPoint upTo = farEnd->GetPosition();
    if (Ledra::Is<RigidSegment>(route.first->GetOwner()))
        upTo = route.first->GetOwner()->GetConstPort(1)->GetPosition();
    else if (!Editing::UnitManager(startSegment).GetTakeOffs().empty())
        upTo = route.first->GetPosition();
    return ClaimedPart{startSegment, startPort->GetPosition(), upTo};
}

void PreRoutingRigidFromRigidAction::AbsorbFirstStraight(Utility::MepPortPair& route)
{
    const ObjectModel::MEPObjectRef straight = route.first->GetModifiableOwner();
    const PortRef straightEnd = straight->GetPort(1);

    const bool addsNothing =
        straightEnd == route.second && startPort->GetPosition().IsCoincident(straightEnd->GetPosition());
    if (!addsNothing) {
        startSegment->MoveEndPortTo(startPort, straightEnd->GetPosition(), {.keepSidePorts = true});
        route.first = Utility::DisconnectPort(straightEnd);
    }
    MEPObject::DeleteElement(straight);
}

/// The fitting has taken up the whole of the repeated part.
void PreRoutingRigidFromRigidAction::GiveWayToFitting(const Topology::ConstPortRef& fittingPort)
{
    if (!Editing::UnitManager(startSegment).GetTakeOffs().empty()) {
        startSegment->MoveEndPortTo(startPort, fittingPort->GetPosition(), {.keepSidePorts = true});
        return;
    }

    std::erase(context.touchedObjects, ObjectModel::MEPObjectRef(startSegment));
    startPort = Utility::DisconnectPort(Utility::GetPortAtOtherEnd(startPort));
    if (startPort) context.touchedObjects.push_back(Port::GetOwnerOf(startPort));
    MEPObject::DeleteElement(startSegment);
}

}  // namespace Routing
