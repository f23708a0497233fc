#pragma once

#include "routing/actions/ClaimedPart.h"
#include "utility/ports/MepPortPair.h"

#include <optional>

namespace Routing {

class CurrentRoutingData;
class RouteSegments;
struct PlacementContext;

enum class StartResult {
    Prepared = 0,
    Abort = -1,  ///< the routing tool ends
    Free = -2,   ///< the port cannot be used; the route starts at the clicked point, joined to nothing
};

/// How a route begins at the clicked port. The run calls `Start`, lets the input loop run unless the action
/// has built the whole route, and calls `Finish` and `TakePreparedPorts` inside its undo step. Until then the
/// action owns whatever it has created, and has changed nothing in the project.
class PreRoutingAction {
public:
    explicit PreRoutingAction(PlacementContext& runContext);
    PreRoutingAction(const PreRoutingAction&) = delete;
    PreRoutingAction& operator=(const PreRoutingAction&) = delete;
    virtual ~PreRoutingAction() = default;

    void SetStartPort(const Topology::PortRef& port) { startPort = port; }
    /// `Finish` may replace the port, or delete it with its owner.
    const Topology::PortRef& GetStartPort() const { return startPort; }
    bool IsStartToBeConnected() const { return startToBeConnected; }
    bool NeedsRoutingLoop() const { return needsRoutingLoop; }
    /// The target of a route that needs no input loop.
    const Topology::PortRef& GetEndPort() const { return endPort; }

    /// Prepares the start, or after `CanResume` steps back within it. It may ask the user.
    virtual StartResult Start() = 0;
    /// Whether there is something to step back to once the input loop has lost its last node.
    virtual bool CanResume() const { return false; }
    /// Seeds the path, whose start point is the clicked one so far.
    virtual void PrepareRouteSegments(RouteSegments& /*path*/) {}

    /// These two surround the input loop.
    virtual void ShowPreparedObjects() {}
    virtual void HidePreparedObjects() {}

    /// Fits the route and what it starts from to each other. It may delete elements of the route.
    virtual void Finish(Utility::MepPortPair& /*route*/) {}
    /// What `Finish` will take of the project's elements for the route as assembled.
    virtual std::optional<ClaimedPart> GetClaimedPart(const Utility::MepPortPair& /*route*/) const
    {
        return std::nullopt;
    }
    /// Hands over the run that the action created between the start port and the route.
    virtual Utility::MepPortPair TakePreparedPorts() { return {}; }

protected:
    /// Answers `result`, having noted whether the start port is to be connected.
    StartResult ConcludeStart(StartResult result);
    /// Has the route continue with the start port's settings, and notes its owner as touched.
    void AdoptStartPort();

    PlacementContext& context;
    CurrentRoutingData& routingData;
    Topology::PortRef startPort;
    Topology::PortRef endPort;
    bool needsRoutingLoop = true;

private:
    bool startToBeConnected = false;
};

/// A start in empty space.
class PreRoutingNil : public PreRoutingAction {
public:
    using PreRoutingAction::PreRoutingAction;

    StartResult Start() override { return StartResult::Prepared; }
};

/// Whether a route may begin at the port, as far as the port itself is concerned.
bool IsUsableStartPort(const Topology::ConstPortRef& port);

}  // namespace Routing
