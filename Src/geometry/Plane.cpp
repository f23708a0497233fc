/*
 * Builds a plane from a point and cuts it with lines and other planes, returning nothing when the
 * two are parallel within the tolerance.
 */
#include "geometry/Plane.h"

namespace Kelvra {

Plane Plane::PlaneThroughPoint(const BasicPoint& point, const Vector3& normal)
{
    return {normal, normal.Normalized().Dot(point.AsVector())};
}

Plane::Side Plane::GetSide(const BasicPoint& p) const
{
    if (IsNegativeWithin(HeightOf(p))) return Side::Back;
    return IsPositiveWithin(HeightOf(p)) ? Side::Front : Side::On;
}

bool Plane::IsCoincident(const Plane& other) const
{
    // Opposite normals describe one plane when the offsets are opposite too: normal +z with 2
    // matches normal -z with -2.
    return normal.IsParallel(other.normal) &&
           IsEqualWithin(normal.IsCodirectional(other.normal) ? offset : -offset, other.offset);
}

std::optional<BasicPoint> Plane::IntersectLine(const InfiniteLine& line) const
{
    if (IsParallelTo(line.GetDirection())) return std::nullopt;
    return line.GetPoint() -
           line.GetDirection() * (HeightOf(line.GetPoint()) / normal.Dot(line.GetDirection()));
}

std::optional<BasicLine> Plane::IntersectPlane(const Plane& other) const
{
    const Vector3 along = normal.Cross(other.normal);
    if (along.IsZero()) return std::nullopt;
    // The point of the common line nearest the origin: z = 2 and x = 3 give (3, 0, 2).
    const BasicPoint start =
        ToPoint((other.normal * offset - normal * other.offset).Cross(along) / along.Dot(along));
    return BasicLine(start, start + along.Normalized());
}

}  // namespace Kelvra
