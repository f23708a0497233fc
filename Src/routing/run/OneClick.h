#pragma once

#include <optional>
#include <string>

#include "geometry/BasicPoint.h"
#include "host/elements/NeigData.h"
#include "routing/CurrentRoutingDataFields.h"
#include "routing/run/RoutingResult.h"
#include "utility/input/IDrawer.h"
#include "utility/input/UserInteractor.h"

namespace Routing {

/// For an input without feedback.
class VoidDrawer : public Utility::IDrawer {};

/// Asks for the point at which a route starts, and notes what lies there.
class OneClick : public RoutingDataObserver {
public:
    explicit OneClick(CurrentRoutingData& routingData);
    OneClick(const OneClick&) = delete;
    OneClick& operator=(const OneClick&) = delete;
    ~OneClick() override;

    /// After an accepted click it also makes sure of the routing layer.
    void Pick(const std::string& prompt);

    RoutingResult GetStatus() const { return status; }
    Kelvra::PointTriple GetResult() const;
    /// Of the first MEP element at the point; not valid over empty space.
    const NeigData& GetSnap() const { return snap; }

    void Update(const CurrentRoutingData& data, const RoutingFieldMask& changed) override;

private:
    CurrentRoutingData& routingData;
    VoidDrawer drawer;
    std::optional<Utility::UserInteractor> interactor;
    Kelvra::BasicPoint point;
    NeigData snap;
    RoutingResult status = RoutingResult::Abort;
    bool picking = false;
};

}  // namespace Routing
