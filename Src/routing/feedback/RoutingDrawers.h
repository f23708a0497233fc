#pragma once

#include "routing/feedback/FeedbackDrawContext.h"
#include "routing/feedback/RouteFeedback.h"
#include "utility/input/IDrawer.h"

// The rubber band of a rigid route: the outline of the segment from the current node to the cursor.
namespace Routing {

class RouteSegments;

class RoutingDrawerFloorPlan : public Utility::IDrawer {
public:
    explicit RoutingDrawerFloorPlan(const CurrentRoutingData& routingData)
        : routingData(routingData), outline(routingData)
    {
    }

    /// The line that the user clicks along.
    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;
    void DrawTracking(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

private:
    FeedbackDrawContext drawContext;
    const CurrentRoutingData& routingData;
    FeedbackFloorPlan outline;
};

/// Leaves out what the model hides.
class RoutingDrawer3D : public Utility::IDrawer {
public:
    RoutingDrawer3D(const CurrentRoutingData& routingData, const RouteSegments& segments)
        : routingData(routingData), segments(segments)
    {
    }

    void DrawTracking(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

private:
    FeedbackDrawContext drawContext;
    const CurrentRoutingData& routingData;
    const RouteSegments& segments;
};

}  // namespace Routing
