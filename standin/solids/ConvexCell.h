#pragma once

#include "standin/core/Placement.h"
#include "standin/solids/Boxes.h"

#include <optional>
#include <span>
#include <vector>

namespace Standin {

/// Points this close to a plane lie in it. Coordinates 5 km from the origin are exact to 1e-12.
constexpr double PlaneTolerance = 1e-9;

/// A plane with a unit normal. As a bound of a cell, the normal points outwards.
struct Plane {
    Coord3 point;
    Coord3 normal;

    double DistanceTo(Coord3 other) const { return Dot(other - point, normal); }
    Plane Reversed() const { return {point, -normal}; }
};

/// The corners of a flat, convex outline, in order.
using Polygon = std::vector<Coord3>;

/// The outline of the box in plan, at a height.
Polygon RectangleAt(const Box3& box, double z);

/// The convex outline of points in one plane, anticlockwise about its unit normal.
Polygon Outline(Polygon points, Coord3 normal);

/// Twice the area, along the normal.
Coord3 AreaVector(const Polygon& polygon);

/// The part of the polygon that lies behind or in the plane.
Polygon Clip(const Polygon& polygon, const Plane& plane);

/// A convex polyhedron with volume. Whatever would make a flat or an empty one answers nothing.
class ConvexCell {
public:
    struct Face {
        Coord3 normal;
        Polygon corners;  ///< anticlockwise seen from outside

        Plane GetPlane() const { return {corners.front(), normal}; }
    };

    static std::optional<ConvexCell> FromBox(const Box3& box);
    /// The convex hull of a few dozen points.
    static std::optional<ConvexCell> Hull(std::span<const Coord3> points);
    /// The convex hull of two polygons; quick where corresponding edges lie in one plane, as in a prism.
    static std::optional<ConvexCell> Between(const Polygon& first, const Polygon& second);

    const std::vector<Face>& GetFaces() const { return faces; }
    const Box3& GetBox() const { return box; }
    double GetVolume() const;

    /// The part that lies behind the plane. A cell that is given up is kept whole without a copy.
    std::optional<ConvexCell> Clipped(const Plane& plane) const&;
    std::optional<ConvexCell> Clipped(const Plane& plane) &&;
    std::optional<ConvexCell> CommonWith(const ConvexCell& other) const;
    /// What lies outside the other cell, as disjoint cells.
    std::vector<ConvexCell> Without(const ConvexCell& other) const&;
    std::vector<ConvexCell> Without(const ConvexCell& other) &&;

    void Place(const Placement& placement);

private:
    explicit ConvexCell(std::vector<Face> faces);
    void MeasureBox();
    bool LiesBehind(const Plane& plane) const;
    /// Clips a cell that lies on both sides of the plane.
    std::optional<ConvexCell> Cut(const Plane& plane) const;

    std::vector<Face> faces;
    Box3 box;
};

}  // namespace Standin
