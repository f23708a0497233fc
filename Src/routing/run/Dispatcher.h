#pragma once

#include "geometry/events/TNotifier.h"
#include "host/services/InputService.h"
#include "routing/CurrentRoutingDataFields.h"
#include "routing/run/RoutingLoopContext.h"

namespace Routing {

/// Carries what the user changes on the palette during a route over to the waiting input, and lets the plane
/// grid follow the cursor. At most one exists.
class Dispatcher : public Kelvra::IObserver1<Utility::UserInteractor>, public RoutingDataObserver {
public:
    explicit Dispatcher(RoutingLoopContext& context);
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;
    ~Dispatcher() override;

    void Update(const Utility::UserInteractor& interactor) override;
    void Update(const CurrentRoutingData& data, const RoutingFieldMask& changed) override;

    /// Makes the height of the current node the routing elevation.
    void SyncElevation();
    void SetElevationFromPoint(double z);

private:
    void FollowEnteredElevation();
    void FollowRequestedMethod();
    void OfferPreviousSegmentLevel();
    void CancelInput(InputResult code);

    RoutingLoopContext& context;
    CurrentRoutingData& routingData;
};

}  // namespace Routing
