#pragma once

#include "routing/actions/starts/PreRoutingForRigidsAction.h"
#include "utility/ports/ConnectionError.h"

#include <optional>

namespace ObjectModel {
class FlexibleSegment;
}

namespace Routing {

/// A rigid route from the free end of a flexible duct. It may leave in any direction: the duct's end is
/// turned to meet it. When the user has changed the size before the first leg, that begins with a transition.
class PreRoutingRigidFromFlexAction : public PreRoutingForRigidsAction {
public:
    using PreRoutingForRigidsAction::PreRoutingForRigidsAction;

    StartResult Start() override { return ConcludeStart(PrepareStart()); }
    void Finish(Utility::MepPortPair& route) override;

private:
    StartResult PrepareStart();
    std::optional<Utility::ConnectionMessage> AddTransition(Utility::MepPortPair& route);
};

/// A flexible route from a round duct port. When that is the end of a flexible duct that may be edited, the
/// route lengthens it.
class PreRoutingFlexAction : public PreRoutingAction {
public:
    using PreRoutingAction::PreRoutingAction;

    StartResult Start() override { return ConcludeStart(PrepareStart()); }
    void PrepareRouteSegments(RouteSegments& path) override;
    void Finish(Utility::MepPortPair& route) override;

private:
    using FlexibleRef = Ledra::Ref<ObjectModel::FlexibleSegment>;

    StartResult PrepareStart();
    FlexibleRef FindDuctToLengthen() const;
    void TakeOverCurve(const FlexibleRef& existing, const FlexibleRef& routed);
    void FaceStartPort(const FlexibleRef& routed) const;
};

}  // namespace Routing
