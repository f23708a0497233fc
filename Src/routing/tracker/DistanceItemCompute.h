#pragma once

#include "geometry/BasicPoint.h"

namespace Routing {

class CurrentRoutingData;
class RouteSegments;

/// Turns the segment being drawn into its length, and a typed length into the segment's end.
class DistanceItemCompute {
public:
    DistanceItemCompute(const CurrentRoutingData& settings, const RouteSegments& segments)
        : settings(settings), segments(segments)
    {
    }

    void SetPoints(const Kelvra::BasicPoint& previousNode, const Kelvra::BasicPoint& currentPoint);
    double GetDistance() const { return node.DistanceTo(current); }
    /// At a constant elevation the segment keeps its rise, so it is never made shorter than that.
    void ApplyDistance(double distance);
    /// At a constant slope this is level with the node: the point filters add the slope.
    Kelvra::BasicPoint GetTargetPoint() const;

private:
    bool NeedsDefaultDirection() const;
    /// The unit direction of a segment of that length which carries on from the last one. At a constant
    /// elevation the length grows to the rise if need be.
    Kelvra::Vector3 GetDefaultDirection(double& distance) const;

    const CurrentRoutingData& settings;
    const RouteSegments& segments;
    Kelvra::BasicPoint node;
    Kelvra::BasicPoint current;
};

}  // namespace Routing
