#pragma once

#include "routing/actions/ends/PostRoutingAction.h"

namespace ObjectModel {
class FlexibleSegment;
}

namespace Routing {

/// Ends a rigid route on a flexible duct, whose end is turned to meet it. A transition, if one is needed,
/// takes the place of the route's last stretch.
class PostRoutingRigidToFlexAction : public PostRoutingAction {
public:
    using PostRoutingAction::PostRoutingAction;

    void Perform(Utility::MepPortPair& route, const Topology::PortRef& targetPort) override;
    void Finish() override;

private:
    bool CanReachTarget();
    bool PrepareTransition(const Utility::MepPortPair& route);

    Topology::PortRef routeEnd;
};

/// Ends a flexible route on a round duct port of its size. When that is the end of another flexible duct, the
/// route absorbs that duct and ends where it did, unless the duct may not be edited or would close a ring
/// with the route's own duct: then it is met where it is.
class PostRoutingFlexAction : public PostRoutingAction {
public:
    using PostRoutingAction::PostRoutingAction;

    void Perform(Utility::MepPortPair& route, const Topology::PortRef& targetPort) override;
    void Finish() override;

private:
    using FlexibleRef = Ledra::Ref<ObjectModel::FlexibleSegment>;

    bool SuitsTarget();
    FlexibleRef FindDuctToAbsorb() const;
    bool CanReachTarget();
    void Absorb(const FlexibleRef& other);

    FlexibleRef routeDuct;
};

}  // namespace Routing
