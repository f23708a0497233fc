#include "geometry/InfiniteLine.h"

#include "geometry/Matrix3x3.h"

namespace Kelvra {

double InfiniteLine::GetElevation() const
{
    return direction.IsZero() ? 0.0 : BasicPoint().ElevationAngleTo(ToPoint(direction));
}

double InfiniteLine::GetElevationAt(double x, double y) const
{
    if (direction.IsZeroInPlan()) return point.z;
    if (IsZeroWithin(direction.x)) return IsEqualWithin(x, point.x) ? PointAtY(y)->z : point.z;
    if (IsZeroWithin(direction.y)) return IsEqualWithin(y, point.y) ? PointAtX(x)->z : point.z;

    const double byX = (x - point.x) / direction.x;
    const double byY = (y - point.y) / direction.y;
    return IsEqualWithin(byX, byY) ? point.z + direction.z * (byX + byY) / 2.0 : point.z;
}

std::optional<BasicPoint> InfiniteLine::PointAt(double BasicPoint::*coordinate, double rate,
                                                double value) const
{
    if (IsZeroWithin(rate)) return std::nullopt;
    BasicPoint result = point + direction * ((value - point.*coordinate) / rate);
    result.*coordinate = value;
    return result;
}

std::optional<BasicPoint> InfiniteLine::PointAtX(double x) const
{
    return PointAt(&BasicPoint::x, direction.x, x);
}

std::optional<BasicPoint> InfiniteLine::PointAtY(double y) const
{
    return PointAt(&BasicPoint::y, direction.y, y);
}

std::optional<BasicPoint> InfiniteLine::PointAtZ(double z) const
{
    return PointAt(&BasicPoint::z, direction.z, z);
}

BasicPoint InfiniteLine::ProjectPoint(const BasicPoint& p) const
{
    return point + direction * GetParameter(p);
}

std::optional<BasicPoint> InfiniteLine::Intersect(const InfiniteLine& other, double tolerance) const
{
    if (direction.IsZero() || other.direction.IsZero()) return std::nullopt;

    // One row per coordinate of: t * direction - s * other.direction = other.point - point.
    Matrix3x3 system(direction, -other.direction, other.point - point);
    system.Transpose();
    if (!system.EliminateForward()) return std::nullopt;

    const bool skew = !IsZeroWithin(system.At(2, 2), tolerance);
    const bool parallel =
        IsZeroWithin(system.At(1, 1), tolerance) || IsZeroWithin(system.At(0, 0), tolerance);
    if (skew || parallel) return std::nullopt;

    const double s = system.At(1, 2) / system.At(1, 1);
    const double t = (system.At(0, 2) - system.At(0, 1) * s) / system.At(0, 0);
    return point + direction * t;
}

bool InfiniteLine::IsParallel(const InfiniteLine& other, double tolerance) const
{
    return !direction.IsZero() && !other.direction.IsZero() &&
           direction.IsParallel(other.direction, tolerance);
}

bool InfiniteLine::IsCoincident(const InfiniteLine& other, double tolerance) const
{
    return IsParallel(other, tolerance) && Contains(other.point, tolerance);
}

}  // namespace Kelvra
