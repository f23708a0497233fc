#pragma once

#include "routing/actions/starts/PreRoutingAction.h"
#include "routing/run/PreRoutingChain.h"
#include "utility/edits/QueuedActions.h"

namespace Routing {

/// A start at a free port of a fitting, a device or a terminal. The user first leads the route out of the
/// port, and the input loop goes on from the end of what that has made.
class PreRoutingForRigidsAction : public PreRoutingAction {
public:
    using PreRoutingAction::PreRoutingAction;

    StartResult Start() override;
    bool CanResume() const override { return !chain.IsEmpty(); }
    /// A straight at the end of the chain moves into the path, whose assembly makes it anew.
    void PrepareRouteSegments(RouteSegments& path) override;
    void ShowPreparedObjects() override;
    void HidePreparedObjects() override;
    void Finish(Utility::MepPortPair& route) override;
    Utility::MepPortPair TakePreparedPorts() override { return chain.TakePortPair(); }

protected:
    PreRoutingChain chain;

private:
    StartResult PrepareStart();
    StartResult LeavePort();

    Utility::ActionQueue queuedActions;
};

}  // namespace Routing
