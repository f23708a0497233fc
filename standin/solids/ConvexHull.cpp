/*
 * Finds a convex hull on an integer grid and hands its faces back in the caller's own coordinates.
 * TriangleHull rounds the points to the grid and grows a closed surface around them. HullFaces
 * turns its triangles into faces, largest first, and JoinCoplanar merges those in one plane.
 * Triangles refer to points by index, so the grid must keep the order of the input. Points that
 * all lie on one line or in one plane give no faces.
 */
#include "standin/solids/ConvexHull.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Standin {

namespace {

using Face = ConvexCell::Face;

// The hull is found on an integer grid, where the side of a plane is never in doubt. With 2^40 steps across
// the points, a triple product fits into 128 bits.
constexpr double GridSteps = 0x1p40;
using Exact = __int128;
using GridVector = std::array<Exact, 3>;

GridVector Difference(const GridVector& a, const GridVector& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

struct Triangle {
    std::array<std::size_t, 3> corners;
    GridVector normal;

    Coord3 GetAreaVector() const
    {
        return {static_cast<double>(normal[0]), static_cast<double>(normal[1]),
                static_cast<double>(normal[2])};
    }
};

/// Grows a closed surface of triangles, point by point.
class TriangleHull {
public:
    explicit TriangleHull(std::span<const Coord3> points)
    {
        const Box3 box = BoxAround(points);
        // Scaling by the diagonal keeps grid coordinates within 2^40, normals within 2^81 and the
        // sums in Include below 2^123. The lower limit prevents a division by zero when the points
        // coincide.
        const double size = std::max(Length(HighCorner(box) - LowCorner(box)), PlaneTolerance);
        for (const Coord3& point : points) {
            const Coord3 steps = GridSteps / size * (point - LowCorner(box));
            grid.push_back({std::llround(steps.x), std::llround(steps.y), std::llround(steps.z)});
        }

        // It starts from both sides of one triangle, which the first point off its plane blows up.
        const std::vector<Triangle> sides = FirstTriangle();
        if (sides.empty()) return;
        triangles = sides;
        // A point in the plane of the first triangle faces neither side and changes nothing. The
        // first one off it replaces one side by three triangles, so two become four. The second
        // loop then offers the skipped points again.
        for (std::size_t i = 0; i < grid.size() && triangles.size() == sides.size(); ++i) Include(i);
        for (std::size_t i = 0; i < grid.size(); ++i) Include(i);
    }

    const std::vector<Triangle>& GetTriangles() const { return triangles; }

private:
    Triangle Join(std::size_t a, std::size_t b, std::size_t c) const
    {
        const GridVector u = Difference(grid[b], grid[a]);
        const GridVector v = Difference(grid[c], grid[a]);
        return {{a, b, c}, {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]}};
    }

    std::vector<Triangle> FirstTriangle() const
    {
        for (std::size_t b = 1; b < grid.size(); ++b)
            for (std::size_t c = b + 1; c < grid.size(); ++c)
                if (Join(0, b, c).normal != GridVector{}) return {Join(0, b, c), Join(0, c, b)};
        return {};
    }

    /// Replaces the triangles that face the point by a cone from their rim.
    void Include(std::size_t point)
    {
        std::vector<std::pair<std::size_t, std::size_t>> rim;
        std::erase_if(triangles, [&](const Triangle& triangle) {
            const GridVector to = Difference(grid[point], grid[triangle.corners[0]]);
            // Zero keeps a triangle whose plane holds the point, so a point already on the hull
            // changes nothing.
            if (to[0] * triangle.normal[0] + to[1] * triangle.normal[1] + to[2] * triangle.normal[2] <= 0)
                return false;
            for (std::size_t i = 0; i < 3; ++i) {
                const std::size_t start = triangle.corners[i];
                const std::size_t end = triangle.corners[(i + 1) % 3];
                // An edge between two removed triangles turns up once in each direction and
                // cancels out. What stays is the border of the hole, in the direction that makes
                // the new triangles face outwards.
                if (std::erase(rim, std::pair{end, start}) == 0) rim.emplace_back(start, end);
            }
            return true;
        });
        for (const auto& [start, end] : rim) triangles.push_back(Join(start, end, point));
    }

    std::vector<GridVector> grid;
    std::vector<Triangle> triangles;
};

bool LiesIn(std::span<const Coord3> points, const Plane& plane, double tolerance)
{
    return std::ranges::all_of(points,
                               [&](Coord3 point) { return std::abs(plane.DistanceTo(point)) <= tolerance; });
}

/// Joins the triangles that lie in one plane into a face, provided that they fill its outline.
std::vector<Face> JoinCoplanar(std::vector<Face> largestFirst)
{
    constexpr double Flatness = PlaneTolerance / 10;
    std::vector<Face> faces;
    for (auto next = largestFirst.begin(); next != largestFirst.end();) {
        const Plane plane = next->GetPlane();
        const auto end = std::stable_partition(next + 1, largestFirst.end(), [&](const Face& face) {
            return LiesIn(face.corners, plane, Flatness);
        });
        Polygon corners;
        Coord3 area;
        for (const Face& triangle : std::span(next, end)) {
            corners.insert(corners.end(), triangle.corners.begin(), triangle.corners.end());
            area = area + AreaVector(triangle.corners);
        }
        const Polygon outline = Outline(std::move(corners), plane.normal);
        // The halves of a unit square have area vectors of length 1 each and their outline one of
        // length 2, so they join. Triangles that leave gaps or face opposite ways miss that sum
        // and stay as they are.
        if (Length(AreaVector(outline) - area) > PlaneTolerance)
            faces.insert(faces.end(), next, end);
        else if (outline.size() >= 3)
            faces.push_back({plane.normal, outline});
        next = end;
    }
    return faces;
}

}  // namespace

std::vector<Face> HullFaces(std::span<const Coord3> points)
{
    std::vector<Triangle> triangles = TriangleHull(points).GetTriangles();
    // The largest triangle gives the plane least disturbed by rounding, both for the flatness test
    // and for joining.
    std::ranges::stable_sort(triangles, std::greater(),
                             [](const Triangle& t) { return Length(t.GetAreaVector()); });

    std::vector<Face> faces;
    for (const Triangle& triangle : triangles) {
        const auto [a, b, c] = triangle.corners;
        // Corners come from the given points, not from the grid, so they keep their exact
        // coordinates.
        faces.push_back({Unit(triangle.GetAreaVector()), {points[a], points[b], points[c]}});
    }
    if (faces.empty() || LiesIn(points, faces.front().GetPlane(), PlaneTolerance)) return {};
    faces = JoinCoplanar(std::move(faces));
    return faces.size() < 4 ? std::vector<Face>{} : faces;
}

}  // namespace Standin
