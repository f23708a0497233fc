#pragma once

#include "geometry/Tolerance.h"

namespace Kelvra {

class Matrix3x3;

/// A direction or a displacement. "Plan" is the projection along z, the elevation.
struct Vector3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(const Vector3& v) { return *this = *this + v; }
    constexpr Vector3& operator-=(const Vector3& v) { return *this = *this - v; }
    constexpr Vector3& operator*=(double factor) { return *this = *this * factor; }

    constexpr double Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 Cross(const Vector3& v) const
    {
        return {y * v.z - v.y * z, z * v.x - x * v.z, v.y * x - y * v.x};
    }
    constexpr Vector3 InPlan() const { return {x, y, 0.0}; }
    double GetLength() const { return std::sqrt(Dot(*this)); }
    double GetPlanLength() const { return std::sqrt(x * x + y * y); }

    /// The zero vector stays as it is.
    Vector3& Normalize();
    [[nodiscard]] Vector3 Normalized() const { return Vector3(*this).Normalize(); }

    /// Becomes the coordinate axis that it equals within the tolerance, if there is one.
    Vector3& SnapToAxis();

    /// The component of v along this unit vector.
    constexpr Vector3 ProjectionOf(const Vector3& v) const { return *this * Dot(v); }
    /// This vector as a row, times the matrix.
    Vector3 MultiplyMatrix(const Matrix3x3& matrix) const;

    /// In [0, pi]; 0 when either vector is zero.
    double AngleTo(const Vector3& v) const;
    /// The plan angle in [0, 2 pi); 0 for a zero or vertical vector.
    double GetAzimuth() const;

    /// Every component differs by strictly less than the tolerance.
    bool IsEqual(const Vector3& v) const;
    bool IsZero(double tolerance = Tolerance) const;
    bool IsZeroInPlan(double tolerance = Tolerance) const;
    /// Straight up or down, and not zero.
    bool IsVertical() const;
    bool IsUnit(double tolerance = Tolerance) const;
    constexpr bool IsNotLongerThan(double length) const { return length * length >= Dot(*this); }

    // These three do not normalise, so a zero vector passes them against any vector.
    bool IsPerpendicular(const Vector3& v, double tolerance = Tolerance) const;
    bool IsParallel(const Vector3& v, double tolerance = Tolerance) const;
    bool IsCodirectional(const Vector3& v, double tolerance = Tolerance) const;
};

constexpr Vector3 operator*(double factor, const Vector3& v)
{
    return v * factor;
}

inline constexpr Vector3 UnitX{1.0, 0.0, 0.0};
inline constexpr Vector3 UnitY{0.0, 1.0, 0.0};
inline constexpr Vector3 UnitZ{0.0, 0.0, 1.0};

}  // namespace Kelvra
