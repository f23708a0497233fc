#pragma once

#include <vector>

#include "geometry/BasicLine.h"

namespace Routing {

class CurrentRoutingData;
class RouteSegments;

/// The plan angles, from -pi to pi, to which the host guides the cursor while a route is entered.
const std::vector<double>& GetRoutingValueList();

/// The plan angle, from -pi to pi, of the direction after a counterclockwise turn.
double GuidePlanAngle(const Kelvra::Vector3& direction, double angle);

/// Helps the user to turn a level route by one of the standard bend angles.
class BendAngleGuides {
public:
    explicit BendAngleGuides(const CurrentRoutingData& routingData);
    BendAngleGuides(const BendAngleGuides&) = delete;
    BendAngleGuides& operator=(const BendAngleGuides&) = delete;
    /// Erases the lines and empties the routing value list.
    ~BendAngleGuides();

    /// Whether the route is level there and is going to stay so.
    bool IsApplicable(const Kelvra::BasicPoint& point, const Kelvra::Vector3& direction) const;
    /// Fills the routing value list.
    void SetRouteEnd(const Kelvra::BasicPoint& point, const Kelvra::Vector3& direction);
    /// Shows a line from the outlet of each standard bend on the port, and one straight on.
    void ShowAtPort(const Kelvra::BasicPoint& position, const Kelvra::Vector3& direction);
    void Erase();

private:
    void AddLine(const Kelvra::BasicPoint& origin, const Kelvra::Vector3& direction, double angle,
                 double gap);

    const CurrentRoutingData& routingData;
    const std::vector<double>& bendAngles;
    std::vector<Kelvra::BasicLine> lines;
};

/// The guides at the end of a route's last segment.
class RouteEndAngleGuides {
public:
    RouteEndAngleGuides(const CurrentRoutingData& routingData, const RouteSegments& routeSegments)
        : routingData(routingData), guides(routingData), routeSegments(routeSegments)
    {
    }

    void Update();

private:
    const CurrentRoutingData& routingData;
    BendAngleGuides guides;
    const RouteSegments& routeSegments;
};

}  // namespace Routing
