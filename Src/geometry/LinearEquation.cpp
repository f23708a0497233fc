#include "geometry/LinearEquation.h"

namespace Kelvra {

void LinearEquation::SetFromPoints(const BasicPoint& from, const BasicPoint& to)
{
    constexpr int Decimals = 8;
    const double dx = RoundToDecimals(to.x - from.x, Decimals);
    const double dy = RoundToDecimals(to.y - from.y, Decimals);
    *this = {dy, -dx, from.y * dx - dy * from.x};
}

bool LinearEquation::IsParallel(const LinearEquation& other) const
{
    if (IsDegenerate() || other.IsDegenerate()) return false;
    if (IsZeroWithin(b) || IsZeroWithin(other.b)) return IsZeroWithin(b) && IsZeroWithin(other.b);
    return IsEqualWithin(a / b, other.a / other.b);
}

LinearEquation LinearEquation::PerpendicularThrough(const BasicPoint& p) const
{
    return {b, -a, a * p.y - b * p.x};
}

std::optional<BasicPoint> LinearEquation::Intersect(const LinearEquation& other) const
{
    if (IsDegenerate() || other.IsDegenerate() || IsParallel(other)) return std::nullopt;

    // Steep parallels get past IsParallel when only one of them counts as running along y.
    const double determinant = other.a * b - a * other.b;
    if (determinant == 0.0) return std::nullopt;
    return BasicPoint{(other.b * c - b * other.c) / determinant, (a * other.c - other.a * c) / determinant,
                      0.0};
}

double LinearEquation::DistanceTo(const BasicPoint& p) const
{
    const std::optional<BasicPoint> foot = Intersect(PerpendicularThrough(p));
    return foot ? p.PlanDistanceTo(*foot) : 0.0;
}

}  // namespace Kelvra
