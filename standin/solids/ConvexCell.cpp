/*
 * Cuts and measures convex polyhedra given by their outward faces. Clipping is the basic
 * operation: CommonWith clips one cell by the face planes of the other, and Without does the same
 * but collects what each plane cuts off. Cut trims the faces one by one, gathers the points in the
 * plane as a rim and closes the gap with the Outline of that rim. A point within PlaneTolerance
 * counts as lying on both sides of a plane, so cells that only touch have nothing in common. The
 * box follows from the faces and is measured again when they change.
 */
#include "standin/solids/ConvexCell.h"

#include "standin/solids/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Standin {

namespace {

using Face = ConvexCell::Face;

Coord3 AnyPerpendicular(Coord3 normal)
{
    // The axis is chosen so that the cross product stays long: with x below 0.6 its length exceeds
    // 0.8, otherwise y is at most 0.8 and the length at least 0.6.
    return Unit(Cross(normal, std::abs(normal.x) < 0.6 ? Coord3{1, 0, 0} : Coord3{0, 1, 0}));
}

/// Clips the polygon, and adds the points where it meets the plane to the rim if one is given.
Polygon ClipPolygon(const Polygon& polygon, const Plane& plane, Polygon* rim)
{
    Polygon kept;
    if (polygon.empty()) return kept;
    kept.reserve(polygon.size() + 1);
    Coord3 previous = polygon.back();
    double previousDistance = plane.DistanceTo(previous);
    for (const Coord3& point : polygon) {
        const double distance = plane.DistanceTo(point);
        // Both ends must be clear of the plane, so no crossing is computed next to a corner that
        // already lies in it. Distances of -1 and 3 give -1 / (-1 - 3) = 0.25, a quarter of the
        // way from the previous point.
        if (std::min(distance, previousDistance) < -PlaneTolerance &&
            std::max(distance, previousDistance) > PlaneTolerance) {
            kept.push_back(previous + previousDistance / (previousDistance - distance) * (point - previous));
            if (rim) rim->push_back(kept.back());
        }
        if (distance <= PlaneTolerance) kept.push_back(point);
        // Neighbouring faces report the same points; Outline drops the duplicates.
        if (rim && std::abs(distance) <= PlaneTolerance) rim->push_back(point);
        previous = point;
        previousDistance = distance;
    }
    return kept;
}

bool AllBehind(std::span<const Coord3> points, const Plane& plane)
{
    return std::ranges::all_of(points,
                               [&](Coord3 point) { return plane.DistanceTo(point) <= PlaneTolerance; });
}

/// The faces of the prism or frustum between the polygons; none when they make no such solid.
std::vector<Face> JoinCorners(Polygon bottom, Polygon top)
{
    if (bottom.size() != top.size() || bottom.size() < 3) return {};
    // Seen from the top, the bottom must run anticlockwise. Both polygons turn round together so
    // that corner i of one still belongs to corner i of the other.
    if (Dot(AreaVector(bottom), top[0] - bottom[0]) < 0.0) {
        std::ranges::reverse(bottom);
        std::ranges::reverse(top);
    }
    const Plane floor{bottom[0], -Unit(AreaVector(bottom))};
    const Plane ceiling{top[0], Unit(AreaVector(top))};

    std::vector<Face> faces;
    faces.reserve(bottom.size() + 2);
    for (std::size_t i = 0, j = bottom.size() - 1; i < bottom.size(); j = i++) {
        if (floor.DistanceTo(top[i]) >= -PlaneTolerance || ceiling.DistanceTo(bottom[i]) >= -PlaneTolerance)
            return {};
        Polygon side{bottom[j], bottom[i], top[i], top[j]};
        const Plane plane{bottom[i], Unit(AreaVector(side))};
        // A side must be flat and have both polygons behind it. A twisted side ends the shortcut,
        // and Between falls back on the hull.
        if (plane.normal == Coord3{} || !AllBehind(bottom, plane) || !AllBehind(top, plane) ||
            !AllBehind(side, plane.Reversed()))
            return {};
        faces.push_back({plane.normal, std::move(side)});
    }
    std::ranges::reverse(bottom);
    faces.push_back({floor.normal, std::move(bottom)});
    faces.push_back({ceiling.normal, std::move(top)});
    return faces;
}

}  // namespace

Coord3 AreaVector(const Polygon& polygon)
{
    Coord3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum = sum + Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return sum;
}

Polygon Outline(Polygon points, Coord3 normal)
{
    if (points.size() < 3) return {};
    // The sweep runs askew, at a slope that no drawn edge is likely to have, so that rounding cannot shuffle
    // the points of an axis-parallel edge.
    constexpr double Askew = 0.3713907;
    const Coord3 first = AnyPerpendicular(normal);
    const Coord3 sweep = first + Askew * Cross(normal, first);
    const Coord3 origin = points.front();
    std::ranges::sort(points, {}, [&](Coord3 point) { return Dot(point - origin, sweep); });

    Polygon outline;
    // The last corner stays only if it stands off the chord by more than the tolerance: the cross
    // product divided by the chord length is that distance. Duplicates and points along an edge
    // thus fall out, and points on one line leave fewer than three corners.
    const auto turnsLeft = [&](Coord3 next) {
        const Coord3 from = outline[outline.size() - 2];
        return Dot(Cross(outline.back() - from, next - from), normal) > PlaneTolerance * Length(next - from);
    };
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = outline.size();
        for (const Coord3& point : points) {
            while (outline.size() >= start + 2 && !turnsLeft(point)) outline.pop_back();
            outline.push_back(point);
        }
        // The last point of one half is the first of the other.
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

Polygon RectangleAt(const Box3& box, double z)
{
    return {
        {box.xMin, box.yMin, z}, {box.xMax, box.yMin, z}, {box.xMax, box.yMax, z}, {box.xMin, box.yMax, z}};
}

Polygon Clip(const Polygon& polygon, const Plane& plane)
{
    return ClipPolygon(polygon, plane, nullptr);
}

ConvexCell::ConvexCell(std::vector<Face> faces) : faces(std::move(faces))
{
    MeasureBox();
}

std::optional<ConvexCell> ConvexCell::FromBox(const Box3& box)
{
    if (IsEmpty(box)) return std::nullopt;
    return Between(RectangleAt(box, box.zMin), RectangleAt(box, box.zMax));
}

std::optional<ConvexCell> ConvexCell::Hull(std::span<const Coord3> points)
{
    const auto isFinite = [](Coord3 point) { return std::isfinite(Dot(point, point)); };
    // This refuses NaN too, and coordinates whose squares overflow.
    if (!std::ranges::all_of(points, isFinite)) return std::nullopt;
    std::vector<Face> faces = HullFaces(points);
    if (faces.empty()) return std::nullopt;
    return ConvexCell(std::move(faces));
}

std::optional<ConvexCell> ConvexCell::Between(const Polygon& first, const Polygon& second)
{
    if (std::vector<Face> faces = JoinCorners(first, second); !faces.empty())
        return ConvexCell(std::move(faces));
    Polygon points = first;
    points.insert(points.end(), second.begin(), second.end());
    return Hull(points);
}

double ConvexCell::GetVolume() const
{
    // Pyramids on a corner of the cell itself stay exact far from the origin.
    const Coord3 apex = faces.front().corners.front();
    double sum = 0.0;
    // Each face adds twice its area times its distance from the apex, which is six times its
    // pyramid. A box of 2 by 3 by 4 has three faces away from the apex, at 48 each: 144 / 6 = 24.
    for (const Face& face : faces) sum += Dot(AreaVector(face.corners), face.corners.front() - apex);
    return sum / 6.0;
}

std::optional<ConvexCell> ConvexCell::Clipped(const Plane& plane) const&
{
    if (LiesBehind(plane.Reversed())) return std::nullopt;
    if (LiesBehind(plane)) return *this;
    return Cut(plane);
}

std::optional<ConvexCell> ConvexCell::Clipped(const Plane& plane) &&
{
    if (LiesBehind(plane.Reversed())) return std::nullopt;
    if (LiesBehind(plane)) return std::move(*this);
    return Cut(plane);
}

std::optional<ConvexCell> ConvexCell::Cut(const Plane& plane) const
{
    std::vector<Face> kept;
    kept.reserve(faces.size() + 1);
    Polygon rim;
    for (const Face& face : faces) {
        Polygon corners = ClipPolygon(face.corners, plane, &rim);
        // What remains of a face may lie wholly in the plane. It is dropped, because the cut face
        // below covers that spot.
        if (corners.size() >= 3 && !AllBehind(corners, plane.Reversed()))
            kept.push_back({face.normal, std::move(corners)});
    }
    if (Polygon cut = Outline(std::move(rim), plane.normal); cut.size() >= 3)
        kept.push_back({plane.normal, std::move(cut)});
    if (kept.size() < 4) return std::nullopt;
    return ConvexCell(std::move(kept));
}

std::optional<ConvexCell> ConvexCell::CommonWith(const ConvexCell& other) const
{
    if (!Overlap(box, other.box)) return std::nullopt;
    // One face plane with the other cell wholly in front of it is enough to part them. Cells that
    // no face plane parts, such as two that pass edge across edge, are left to the clipping below.
    const auto separates = [](const ConvexCell& bounding, const ConvexCell& cell) {
        return std::ranges::any_of(
            bounding.faces, [&](const Face& face) { return cell.LiesBehind(face.GetPlane().Reversed()); });
    };
    if (separates(other, *this) || separates(*this, other)) return std::nullopt;

    // The cell with fewer faces does the cutting. The other is copied only if no face cuts it.
    const bool cutOther = faces.size() < other.faces.size();
    const ConvexCell& whole = cutOther ? other : *this;
    std::optional<ConvexCell> common;
    for (const Face& face : cutOther ? faces : other.faces) {
        const ConvexCell& rest = common ? *common : whole;
        if (rest.LiesBehind(face.GetPlane())) continue;
        common = rest.Clipped(face.GetPlane());
        if (!common) return std::nullopt;
    }
    if (common) return common;
    return whole;
}

std::vector<ConvexCell> ConvexCell::Without(const ConvexCell& other) const&
{
    return ConvexCell(*this).Without(other);
}

std::vector<ConvexCell> ConvexCell::Without(const ConvexCell& other) &&
{
    std::vector<ConvexCell> outside;
    // Without common volume the cell stays in one piece. The face planes run on beyond the other
    // cell and could split it for nothing.
    if (!CommonWith(other)) {
        outside.push_back(std::move(*this));
        return outside;
    }
    std::optional<ConvexCell> rest = std::move(*this);
    for (const Face& face : other.faces) {
        // Each piece lies outside this face but inside those before it, so the pieces are
        // disjoint. If the other cell fills the section of a wall from x = 4 to 6 and the wall
        // runs from 0 to 10, the pieces are 0 to 4 and 6 to 10; the rest from 4 to 6 is dropped.
        if (auto piece = rest->Clipped(face.GetPlane().Reversed())) outside.push_back(std::move(*piece));
        rest = std::move(*rest).Clipped(face.GetPlane());
        if (!rest) break;
    }
    return outside;
}

void ConvexCell::Place(const Placement& placement)
{
    const Coord3 xAxis = placement.VectorToProject({1, 0, 0});
    const Coord3 yAxis = placement.VectorToProject({0, 1, 0});
    const auto turn = [&](Coord3 local) { return local.x * xAxis + local.y * yAxis + Coord3{0, 0, local.z}; };
    for (Face& face : faces) {
        face.normal = turn(face.normal);
        for (Coord3& corner : face.corners) corner = placement.location + turn(corner);
        // Mirroring flips the winding; reversing makes it anticlockwise from outside again.
        if (placement.mirrored) std::ranges::reverse(face.corners);
    }
    MeasureBox();
}

void ConvexCell::MeasureBox()
{
    box = EmptyBox;
    for (const Face& face : faces) Include(box, BoxAround(face.corners));
}

bool ConvexCell::LiesBehind(const Plane& plane) const
{
    return std::ranges::all_of(faces, [&](const Face& face) { return AllBehind(face.corners, plane); });
}

}  // namespace Standin
