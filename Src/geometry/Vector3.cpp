/*
 * Measures, normalises and compares vectors. The zero tests work on each component, while the
 * perpendicular and parallel tests apply the tolerance to raw products, whose size grows with the
 * lengths of both vectors. The codirectional test builds on the parallel one and adds a check of
 * signs.
 */
#include "geometry/Vector3.h"

#include "geometry/BasicPoint.h"
#include "geometry/Matrix3x3.h"

#include <algorithm>

namespace Kelvra {

Vector3& Vector3::Normalize()
{
    const double length = GetLength();
    // Compares with exact zero, not the tolerance, so even a very short vector gets unit length.
    if (length > 0.0) *this = *this / length;
    return *this;
}

Vector3& Vector3::SnapToAxis()
{
    // Written out, because negating an axis would leave negative zeros in it.
    constexpr Vector3 Axes[] = {UnitX, {-1, 0, 0}, UnitY, {0, -1, 0}, UnitZ, {0, 0, -1}};
    for (const Vector3& axis : Axes)
        if ((*this - axis).IsZero()) return *this = axis;
    return *this;
}

Vector3 Vector3::MultiplyMatrix(const Matrix3x3& matrix) const
{
    // Row vector times matrix, written as a sum of the rows weighted by x, y and z.
    return matrix.GetRow(0) * x + matrix.GetRow(1) * y + matrix.GetRow(2) * z;
}

double Vector3::AngleTo(const Vector3& v) const
{
    const double length = GetLength();
    const double otherLength = v.GetLength();
    if (length < Tolerance || otherLength < Tolerance) return 0.0;
    // Rounding can push the quotient of parallel vectors slightly past 1, where acos would return
    // not-a-number.
    return std::acos(std::clamp(Dot(v) / (length * otherLength), -1.0, 1.0));
}

double Vector3::GetAzimuth() const
{
    return IsZero() ? 0.0 : BasicPoint().PlanAngleTo(ToPoint(*this));
}

bool Vector3::IsEqual(const Vector3& v) const
{
    return std::abs(x - v.x) < Tolerance && std::abs(y - v.y) < Tolerance && std::abs(z - v.z) < Tolerance;
}

bool Vector3::IsZero(double tolerance) const
{
    return IsZeroInPlan(tolerance) && IsZeroWithin(z, tolerance);
}

bool Vector3::IsZeroInPlan(double tolerance) const
{
    return IsZeroWithin(x, tolerance) && IsZeroWithin(y, tolerance);
}

bool Vector3::IsVertical() const
{
    return IsZeroInPlan() && !IsZeroWithin(z);
}

bool Vector3::IsUnit(double tolerance) const
{
    return IsEqualWithin(GetLength(), 1.0, tolerance);
}

bool Vector3::IsPerpendicular(const Vector3& v, double tolerance) const
{
    return IsZeroWithin(Dot(v), tolerance);
}

bool Vector3::IsParallel(const Vector3& v, double tolerance) const
{
    return Cross(v).IsZero(tolerance);
}

bool Vector3::IsCodirectional(const Vector3& v, double tolerance) const
{
    // Parallel vectors point the same way when no pair of components has opposite signs: (1, 2, 0)
    // and (-2, -4, 0) are parallel, but the x product of -2 rejects them.
    return IsParallel(v, tolerance) && !IsNegativeWithin(x * v.x) && !IsNegativeWithin(y * v.y) &&
           !IsNegativeWithin(z * v.z);
}

}  // namespace Kelvra
