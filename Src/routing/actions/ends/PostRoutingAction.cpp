/*
 * Holds the checks that the different ways of ending a route share. Each answers true or false
 * and, on false, leaves its reason in `error`, so callers can chain them and return the outcome
 * directly. They read `target`, which the caller must have set before.
 */
#include "routing/actions/ends/PostRoutingAction.h"

#include "objectmodel/parameters/DomainSpecific.h"
#include "routing/CurrentRoutingData.h"
#include "routing/actions/ends/PostRoutingMatcher.h"
#include "topology/Port.h"
#include "utility/ports/PortOperations.h"

namespace Routing {

using Utility::ConnectionMessage;

// The subtype table is looked up through `routingData`, so that member must stay declared before
// it.
PostRoutingAction::PostRoutingAction(TouchedObjects& touched)
    : touchedObjects(touched),
      routingData(CurrentRoutingData::Instance()),
      subtypeTable(Utility::GetDomainSubtypeTable(routingData.GetDomain()))
{
}

bool PostRoutingAction::Refuse(ConnectionMessage reason)
{
    error = Utility::ConnectionError(reason);
    return false;
}

bool PostRoutingAction::MatchesTarget()
{
    const std::unique_ptr<PostRoutingMatcher> matcher = CreatePostRoutingMatcher(routingData.GetDomain());
    if (matcher->Match(target, routingData)) return true;
    error = matcher->GetError();
    return false;
}

bool PostRoutingAction::FitsTarget(const Topology::ConstPortRef& port)
{
    Topology::MismatchMask failures;
    if (Utility::CanConnectPorts(port, target, &failures)) return true;
    // A refusal that names no mismatch is put down to the geometry, so the caller still gets a
    // reason.
    if (failures.IsEmpty()) return Refuse(ConnectionMessage::GeometryInconsistent);
    error.SetFailureMask(failures);
    return false;
}

bool PostRoutingAction::MeetsTarget(const Topology::ConstPortRef& routeEnd)
{
    if (!routeEnd->GetPosition().IsCoincident(target->GetPosition()))
        return Refuse(ConnectionMessage::GeometryInconsistent);
    return FitsTarget(routeEnd);
}

}  // namespace Routing
