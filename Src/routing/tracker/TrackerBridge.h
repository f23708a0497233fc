#pragma once

#include "host/core/Containers.h"
#include "host/dialogs/Commands.h"
#include "host/services/HostObservers.h"
#include "routing/CurrentRoutingDataFields.h"
#include "routing/tracker/AngleItemCompute.h"
#include "routing/tracker/DistanceItemCompute.h"
#include "routing/tracker/SlopeProperty.h"

#include <cstdint>
#include <set>

namespace Utility {
class UserInteractor;
}

namespace Routing {

struct RoutingLoopContext;
class RoutingTracker;

/// Holds the values of the routing tracker's fields. It updates them as the cursor moves and the settings
/// change, and carries what the user types back to the cursor or into the settings.
class TrackerBridge : public Kelvra::IObserver1<Utility::UserInteractor>,
                      private RoutingDataObserver,
                      private MEPCommandEventObserver {
public:
    TrackerBridge(RoutingTracker& owner, RoutingLoopContext& context);
    TrackerBridge(const TrackerBridge&) = delete;
    TrackerBridge& operator=(const TrackerBridge&) = delete;
    ~TrackerBridge() override;

    void OnValueChanged(const BaseProperty& property);
    /// Shows the length and the angle of the segment being drawn.
    void ShowSegment(const Kelvra::BasicPoint& node, const Kelvra::BasicPoint& current);
    /// The commands of the construction methods that can be chosen now.
    std::set<Panko::Command> GetAvailableCommands() const;

    TProperty<double, TrackerBridge> length{*this};
    TProperty<double, TrackerBridge> angle{*this};      ///< in degrees
    TProperty<double, TrackerBridge> elevation{*this};  ///< above the current story
    SlopeProperty slope{*this};
    TProperty<std::int32_t, TrackerBridge> methodCommand{*this};

private:
    void Update(const Utility::UserInteractor& interactor) override { OnInteractorChanged(interactor); }
    void OnInteractorChanged(const Utility::UserInteractor& interactor);
    void Update(const CurrentRoutingData& source, const RoutingFieldMask& changed) override;
    void OnElevationCommand() override;
    void OnSlopeCommand() override;
    void OnLengthCommand() override;
    void OnAngleCommand() override;

    void ShowSettings(const RoutingFieldMask& changed);
    void RefreshInput(Trakka::ChangeKind kind);
    void ApplySlope(double newSlope);

    RoutingTracker& owner;
    RoutingLoopContext& context;
    CurrentRoutingData& settings;
    DistanceItemCompute distanceCompute;
    AngleItemCompute angleCompute;
};

}  // namespace Routing
