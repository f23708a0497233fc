#pragma once

#include "routing/actions/starts/PreRoutingAction.h"

namespace Routing {

/// A start at the free end of a rigid segment. The route begins by repeating that segment, from its far end
/// or its nearest take-off, so that the first corner can cut into it. `Finish` removes the repetition.
class PreRoutingRigidFromRigidAction : public PreRoutingAction {
public:
    using PreRoutingAction::PreRoutingAction;

    StartResult Start() override { return ConcludeStart(PrepareStart()); }
    void PrepareRouteSegments(RouteSegments& path) override;
    void Finish(Utility::MepPortPair& route) override;
    std::optional<ClaimedPart> GetClaimedPart(const Utility::MepPortPair& route) const override;

private:
    StartResult PrepareStart();
    bool HasTakeOffAtStartPort() const;
    void AbsorbFirstStraight(Utility::MepPortPair& route);
    void GiveWayToFitting(const Topology::ConstPortRef& fittingPort);

    Utility::RigidSegmentRef startSegment;
};

}  // namespace Routing
