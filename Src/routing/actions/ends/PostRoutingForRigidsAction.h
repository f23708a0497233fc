#pragma once

#include "routing/actions/ends/PostRoutingAction.h"
#include "utility/edits/QueuedActions.h"

#include <utility>

namespace Utility {
struct RunLocation;
}

namespace Routing {

/// Ends a rigid route on the end of a rigid segment. The route's last point is the corner at which the two
/// runs meet: it gets a bend and a transition as needed, and both runs are cut back to make room for them.
class PostRoutingForRigidsAction : public PostRoutingAction {
public:
    using PostRoutingAction::PostRoutingAction;

    void Perform(Utility::MepPortPair& route, const Topology::PortRef& targetPort) override;
    void Finish() override { Utility::ExecuteQueuedActions(queue); }

    /// The cut of the target's run, for a caller that makes it in place of `Finish`.
    Utility::ActionQueue TakeQueue() { return std::exchange(queue, {}); }

private:
    bool ConnectIntoRigidRun(Utility::MepPortPair& route);
    bool CanFormCorner(const Topology::ConstPortRef& routeEnd) const;
    OwnedRun BuildCornerFittings(const Topology::ConstPortRef& routeEnd) const;
    bool AreFittingsSound();
    bool CutRunsBack(Utility::MepPortPair& route);
    bool MayCutTargetRun(const Utility::RunLocation& cut);
    bool LeavesClaimedPart(const Utility::RunLocation& cut,
                           const std::vector<ObjectModel::MEPObjectRef>& removed,
                           const Kelvra::BasicPoint& cutPoint) const;

    Utility::ActionQueue queue;
};

}  // namespace Routing
