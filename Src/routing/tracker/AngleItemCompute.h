#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/Transformation.h"

#include <optional>
#include <utility>

namespace Routing {

class CurrentRoutingData;
class RouteSegments;

/// Turns the segment being drawn into its angle to the last one, and a typed angle into the segment's end.
/// The first segment's angle counts from the x axis.
class AngleItemCompute {
public:
    AngleItemCompute(const CurrentRoutingData& settings, const RouteSegments& segments)
        : settings(settings), segments(segments)
    {
    }

    void SetPoints(const Kelvra::BasicPoint& previousNode, const Kelvra::BasicPoint& currentPoint);
    /// Has the next few cursor moves decide anew whether an angle can be typed.
    void ArmRefresh();
    bool IsAngleEnabled() const { return angleEnabled; }

    double GetAngle() const;
    /// The angle opens towards the side on which the cursor is. False when no point has that angle.
    bool ApplyAngle(double angle);
    const Kelvra::BasicPoint& GetCurrentPoint() const { return current; }

private:
    void UpdateAvailability();
    bool IsLevelAtConstantElevation() const;
    bool FollowsRiser() const;
    /// The x and y axes of the plane in which a typed angle is laid off.
    std::pair<Kelvra::Vector3, Kelvra::Vector3> GetReferenceAxes() const;
    Kelvra::Transformation GetReferenceFrame() const;
    std::optional<Kelvra::Vector3> GetDirectionForAngle(double angle) const;

    const CurrentRoutingData& settings;
    const RouteSegments& segments;
    Kelvra::BasicPoint node;
    Kelvra::BasicPoint current;
    bool angleEnabled = true;
    int refreshesLeft = 0;
};

}  // namespace Routing
