/*
 * Keeps a plane as a unit normal and an offset along it, so that one dot product yields a signed
 * distance on which projection, side and containment tests all rest.
 */
#pragma once

#include "geometry/BasicLine.h"

namespace Kelvra {

/// The points p with normal . p = offset.
class Plane {
public:
    enum class Side { Front = 0, Back = 1, On = 2 };

    Plane() = default;
    // The offset is not rescaled with the normal, so it must be measured along the unit normal:
    // (0, 0, 2) with offset 6 is the plane z = 6.
    Plane(const Vector3& normal, double offset) : normal(normal.Normalized()), offset(offset) {}
    static Plane PlaneThroughPoint(const BasicPoint& point, const Vector3& normal);

    const Vector3& GetNormal() const { return normal; }

    BasicPoint ProjectPoint(const BasicPoint& p) const { return p - normal * HeightOf(p); }

    /// The normal points to the front.
    Side GetSide(const BasicPoint& p) const;
    bool Contains(const BasicPoint& p) const { return IsZeroWithin(HeightOf(p)); }
    bool Contains(const InfiniteLine& line) const
    {
        return Contains(line.GetPoint()) && IsParallelTo(line.GetDirection());
    }
    bool IsParallelTo(const Vector3& direction) const { return normal.IsPerpendicular(direction); }
    bool IsCoincident(const Plane& other) const;

    std::optional<BasicPoint> IntersectLine(const InfiniteLine& line) const;
    std::optional<BasicLine> IntersectPlane(const Plane& other) const;

private:
    // Positive on the side the normal points to: for z = 2, a point at z = 5 has height 3.
    double HeightOf(const BasicPoint& p) const { return normal.Dot(p.AsVector()) - offset; }

    Vector3 normal = UnitZ;
    double offset = 0.0;
};

}  // namespace Kelvra
