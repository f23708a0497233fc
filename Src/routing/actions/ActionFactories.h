#pragma once

#include "routing/actions/ends/PostRoutingAction.h"
#include "routing/actions/starts/PreRoutingAction.h"

#include <memory>

namespace Routing {

/// The action for a route that starts at the port, which may be null. A port that only a rigid route can
/// leave switches flexible routing off.
std::unique_ptr<PreRoutingAction> CreatePreRoutingAction(PlacementContext& context,
                                                         const Topology::PortRef& port);

/// The action for a route that ends on the port.
std::unique_ptr<PostRoutingAction> CreatePostRoutingAction(TouchedObjects& touchedObjects,
                                                           const Topology::ConstPortRef& target);

}  // namespace Routing
