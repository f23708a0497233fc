#pragma once

#include "geometry/Vector3.h"

namespace Kelvra {

/// A point in space, in metres.
struct BasicPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3 AsVector() const { return {x, y, z}; }

    constexpr Vector3 operator-(const BasicPoint& q) const { return {x - q.x, y - q.y, z - q.z}; }
    constexpr BasicPoint operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr BasicPoint operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr BasicPoint& operator+=(const Vector3& v) { return *this = *this + v; }
    constexpr BasicPoint& operator-=(const Vector3& v) { return *this = *this - v; }
    constexpr BasicPoint ScaledBy(double factor) const { return {factor * x, factor * y, factor * z}; }

    BasicPoint& MovePolar(double distance, double azimuth, double elevation);

    double DistanceTo(const BasicPoint& q) const { return (q - *this).GetLength(); }
    double PlanDistanceTo(const BasicPoint& q) const { return (q - *this).GetPlanLength(); }
    /// In [0, 2 pi); 0 for the same plan position.
    double PlanAngleTo(const BasicPoint& q) const;
    /// In (-pi/2, pi/2], except that straight down is 3 pi/2.
    double ElevationAngleTo(const BasicPoint& q) const;

    bool IsCoincident(const BasicPoint& q, double tolerance = Tolerance) const
    {
        return DistanceTo(q) <= tolerance;
    }
    bool IsCoincidentInPlan(const BasicPoint& q, double tolerance = Tolerance) const
    {
        return PlanDistanceTo(q) <= tolerance;
    }
    bool IsEqual(const BasicPoint& q) const { return IsCoincident(q, FineTolerance); }
    bool IsNotEqual(const BasicPoint& q) const { return !IsEqual(q); }
    bool IsZero() const { return AsVector().IsZero(); }
};

constexpr BasicPoint ToPoint(const Vector3& position)
{
    return {position.x, position.y, position.z};
}

/// Compares coordinate by coordinate, not by distance.
inline bool ArePointsEqual(const BasicPoint& p, const BasicPoint& q)
{
    return (p - q).IsZero();
}

/// One point lies straight above the other.
inline bool IsVerticalPair(const BasicPoint& a, const BasicPoint& b)
{
    return (a - b).IsVertical();
}

/// What a single click yields.
struct PointTriple {
    BasicPoint raw;
    BasicPoint onElement;
    BasicPoint second;
};

}  // namespace Kelvra
