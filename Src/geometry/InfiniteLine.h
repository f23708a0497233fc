#pragma once

#include "geometry/BasicPoint.h"

#include <optional>

namespace Kelvra {

/// An unbounded line in space. Its direction is a unit vector, or zero for a line that has none.
class InfiniteLine {
public:
    InfiniteLine() = default;
    static InfiniteLine InfiniteLineAlong(const BasicPoint& point, const Vector3& direction)
    {
        return {point, direction};
    }
    static InfiniteLine InfiniteLineThroughPoints(const BasicPoint& from, const BasicPoint& to)
    {
        return {from, to - from};
    }

    const BasicPoint& GetPoint() const { return point; }
    const Vector3& GetDirection() const { return direction; }
    void SetDirection(const Vector3& newDirection) { direction = newDirection.Normalized(); }

    double GetAzimuth() const { return direction.GetAzimuth(); }
    /// The slope angle; straight down is 3 pi/2.
    double GetElevation() const;
    /// In [0, pi]: opposite lines give pi.
    double AngleTo(const InfiniteLine& other) const { return direction.AngleTo(other.direction); }

    /// The signed distance of p's foot from the line's point.
    double GetParameter(const BasicPoint& p) const { return (p - point).Dot(direction); }
    /// The height above a plan position; that of the line's point when the line is vertical or misses it.
    double GetElevationAt(double x, double y) const;

    std::optional<BasicPoint> PointAtX(double x) const;
    std::optional<BasicPoint> PointAtY(double y) const;
    std::optional<BasicPoint> PointAtZ(double z) const;
    BasicPoint ProjectPoint(const BasicPoint& p) const;
    double DistanceTo(const BasicPoint& p) const { return p.DistanceTo(ProjectPoint(p)); }

    /// The point of this line where the two meet; none when they are parallel or skew.
    std::optional<BasicPoint> Intersect(const InfiniteLine& other, double tolerance = Tolerance) const;

    bool Contains(const BasicPoint& p, double tolerance = Tolerance) const
    {
        return DistanceTo(p) <= tolerance;
    }
    bool IsParallel(const InfiniteLine& other, double tolerance = Tolerance) const;
    bool IsCoincident(const InfiniteLine& other, double tolerance = Tolerance) const;

protected:
    InfiniteLine(const BasicPoint& point, const Vector3& direction)
        : point(point), direction(direction.Normalized())
    {
    }

private:
    std::optional<BasicPoint> PointAt(double BasicPoint::*coordinate, double rate, double value) const;

    BasicPoint point;
    Vector3 direction;
};

}  // namespace Kelvra
