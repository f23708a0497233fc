#include "geometry/BasicLine.h"

#include "geometry/LinearEquation.h"

namespace Kelvra {

std::optional<PointClass> BasicLine::ClassifyPoint(const BasicPoint& p, double tolerance) const
{
    if (!Contains(p, tolerance)) return std::nullopt;

    const double along = GetParameter(p);
    if (IsNegativeWithin(along, tolerance)) return PointClass::BeforeStart;
    if (IsZeroWithin(along, tolerance)) return PointClass::AtStart;

    const double length = GetParameter(end);
    if (IsLessWithin(along, length, tolerance)) return PointClass::Inside;
    return IsEqualWithin(along, length, tolerance) ? PointClass::AtEnd : PointClass::BeyondEnd;
}

std::optional<PointClass> BasicLine::ClassifyPointInPlan(const BasicPoint& p, double tolerance) const
{
    if (p.IsCoincidentInPlan(GetStart(), tolerance)) return PointClass::AtStart;
    if (p.IsCoincidentInPlan(end, tolerance)) return PointClass::AtEnd;

    const Vector3 span = (end - GetStart()).InPlan();
    if (span.IsZero(tolerance) || LinearEquation(*this).DistanceTo(p) > tolerance) return std::nullopt;

    const double ratio = (p - GetStart()).Dot(span) / span.Dot(span);
    if (IsNegativeWithin(ratio)) return PointClass::BeforeStart;
    return IsGreaterWithin(ratio, 1.0) ? PointClass::BeyondEnd : PointClass::Inside;
}

bool BasicLine::ApplyElevationTo(BasicPoint& p) const
{
    std::optional<BasicPoint> above = PointAtX(p.x);
    if (!above) above = PointAtY(p.y);
    p.z = above.value_or(GetStart()).z;
    return !above;
}

std::optional<BasicPoint> BasicLine::IntersectInPlan(const BasicLine& other) const
{
    return LinearEquation(*this).Intersect(LinearEquation(other));
}

}  // namespace Kelvra
