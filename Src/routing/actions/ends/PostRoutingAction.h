#pragma once

#include "routing/actions/ClaimedPart.h"
#include "routing/actions/OwnedRun.h"
#include "utility/ports/ConnectionError.h"

#include <optional>
#include <vector>

namespace Utility {
struct RouteSubtypeTable;
}

namespace Routing {

class CurrentRoutingData;

/// The elements of the project that a route changes. Before it has found its target, that is at most the one
/// that it starts from.
using TouchedObjects = std::vector<ObjectModel::MEPObjectRef>;

/// How a route ends on a port of an existing element, the target. `Perform` changes only the route's own
/// elements; the project's are changed by `Finish`, inside the run's undo step. The fittings that the action
/// creates are its own until `TakeResultPorts`.
class PostRoutingAction {
public:
    explicit PostRoutingAction(TouchedObjects& touched);
    PostRoutingAction(const PostRoutingAction&) = delete;
    PostRoutingAction& operator=(const PostRoutingAction&) = delete;
    virtual ~PostRoutingAction() = default;

    /// Updates `route` when it rebuilds the route's end. A refusal leaves the route as it was, and is not
    /// shown.
    virtual void Perform(Utility::MepPortPair& route, const Topology::PortRef& targetPort) = 0;
    virtual void Finish() {}
    /// A part of the project that the route's start takes over, which the end must leave to it.
    void KeepClearOf(std::optional<ClaimedPart> part) { claimedByStart = std::move(part); }
    /// Hands over the fittings between the route and the target, route side first.
    Utility::MepPortPair TakeResultPorts() { return result.Release(); }

    bool IsPerformed() const { return performed; }
    const Utility::ConnectionError& GetError() const { return error; }
    /// The port to which the whole run is joined in the end: not always the one given, and possibly none.
    const Topology::PortRef& GetTarget() const { return target; }

protected:
    /// Notes the reason and answers false.
    bool Refuse(Utility::ConnectionMessage reason);
    /// Whether the target suits the routing settings. Like the next two, it notes why not.
    bool MatchesTarget();
    /// Whether the port could be joined to the target, wherever it lies.
    bool FitsTarget(const Topology::ConstPortRef& port);
    /// Whether the route's end can be joined to the target as it stands.
    bool MeetsTarget(const Topology::ConstPortRef& routeEnd);

    TouchedObjects& touchedObjects;
    const CurrentRoutingData& routingData;
    const Utility::RouteSubtypeTable& subtypeTable;
    Topology::PortRef target;
    OwnedRun result;
    Utility::ConnectionError error;
    std::optional<ClaimedPart> claimedByStart;
    bool performed = false;
};

}  // namespace Routing
