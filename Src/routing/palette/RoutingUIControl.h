#pragma once

#include "routing/CurrentRoutingDataFields.h"
#include "topology/Domain.h"

#include <memory>

namespace Routing {

/// Locks the choices of the palette that must not change within a route, and frees them when the routing
/// tool goes idle. This base locks the domain.
class RoutingUIControl : public RoutingDataObserver {
public:
    RoutingUIControl();
    RoutingUIControl(const RoutingUIControl&) = delete;
    RoutingUIControl& operator=(const RoutingUIControl&) = delete;
    ~RoutingUIControl() override;

    void Update(const CurrentRoutingData& source, const RoutingFieldMask& changed) final;

protected:
    virtual void FollowRoutingState();

    CurrentRoutingData& settings;
};

std::unique_ptr<RoutingUIControl> CreateRoutingUIControl(Topology::Domain domain);

/// Holds the control of a run. It must live until the routing state is idle again.
class RoutingUIControlHolder {
public:
    explicit RoutingUIControlHolder(Topology::Domain domain) : control(CreateRoutingUIControl(domain)) {}

private:
    std::unique_ptr<RoutingUIControl> control;
};

}  // namespace Routing
