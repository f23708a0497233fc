#pragma once

#include "geometry/BasicPoint.h"
#include "routing/actions/RoutePieces.h"
#include "routing/actions/ends/PostRoutingAction.h"

namespace Routing {

/// The corner of the route's last bend; without a bend, the route's start.
Kelvra::BasicPoint FindLastRouteCorner(const Utility::MepPortPair& route);

/// Ends a rigid route on a port of a fitting, a device or a terminal, which is never moved or cut. The port
/// gets a bend and a transition as needed, and the route is rebuilt from its last corner on to lead to them.
class PostRoutingToFittingAction : public PostRoutingAction {
public:
    using PostRoutingAction::PostRoutingAction;

    void Perform(Utility::MepPortPair& route, const Topology::PortRef& targetPort) override;

private:
    bool ConnectToFitting(Utility::MepPortPair& route);
    OwnedRun BuildTargetFittings(const Utility::MepPortPair& route) const;
    BendRef BuildTargetBend(const Utility::MepPortPair& route, double distanceFromTarget) const;
    void PlaceTargetTransition(const TransitionRef& transition, const BendRef& bend,
                               const Topology::ConstPortRef& routeEnd) const;
    bool LeavesStartAsBefore(const Topology::ConstPortRef& oldStart,
                             const Topology::ConstPortRef& newStart) const;
    bool MoveEndOfPrecedingStraight(const Topology::PortRef& oldEntry,
                                    const Topology::ConstPortRef& newEntry);
};

}  // namespace Routing
