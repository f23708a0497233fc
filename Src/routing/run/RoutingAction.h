#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "geometry/BasicPoint.h"
#include "routing/run/RoutingResult.h"
#include "utility/edits/QueuedActions.h"
#include "utility/ports/MepPortPair.h"

namespace Utility {
class IDrawer;
}

namespace Routing {

class CurrentRoutingData;
class FlexRouteSegments;
class IAssembler;
class IInterruptibleFeedback;
class JunctionTarget;
class PostRoutingAction;
class PreRoutingAction;
class RouteSegments;
struct PlacementContext;

/// One attempt at entering a route: the clicked path, the elements assembled along it, and the connection at
/// its end. Elements that `GetEndPorts` has not handed over are deleted with it.
class RoutingAction {
public:
    /// A route that ends on a target leaves the action that connects it in `postRouting`.
    RoutingAction(PlacementContext& context, const Kelvra::BasicPoint& startPoint,
                  PreRoutingAction& preRouting, std::unique_ptr<PostRoutingAction>& postRouting);
    ~RoutingAction();

    /// Takes node after node from the user.
    RoutingResult Perform();

    /// Completes the route's elements and hands them over.
    Utility::MepPortPair GetEndPorts();
    /// The edits at the route's end that wait for the commit.
    Utility::ActionQueue TakeQueuedActions() { return std::exchange(queue, {}); }

private:
    friend class InputLoop;

    /// Whether the next leg leaves a riser, or the very port that the route is connected to.
    bool NeedsCentreAlignment() const;
    std::unique_ptr<Utility::IDrawer> CreateDrawer() const;
    std::unique_ptr<IInterruptibleFeedback> CreateFeedback() const;
    /// Ends the route on the port. A refusal is shown, and leaves the path as it is.
    bool ConnectTo(const Topology::PortRef& target, JunctionTarget& junction);

    PlacementContext& context;
    CurrentRoutingData& routingData;
    PreRoutingAction& preRouting;
    std::unique_ptr<PostRoutingAction>& postRouting;
    std::unique_ptr<RouteSegments> segments;
    FlexRouteSegments* flexiblePath = nullptr;  ///< The same path, when it is that of a flexible duct.
    std::unique_ptr<IAssembler> assembler;
    std::optional<Utility::MepPortPair> endPorts;
    Utility::ActionQueue queue;
};

}  // namespace Routing
