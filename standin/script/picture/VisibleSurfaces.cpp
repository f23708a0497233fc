#include "standin/script/picture/VisibleSurfaces.h"

// Boost.Geometry includes one of Boost's own deprecated headers.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/disjoint.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Standin {

namespace {

namespace bg = boost::geometry;
using PagePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using PageBox = bg::model::box<PagePoint>;
using Face = ConvexCell::Face;

/// A line this close to a surface lies on it, and is not hidden by it.
constexpr double Skin = 1e-6;
/// How far to either side of a line the surfaces are compared.
constexpr double ProbeOffset = 1e-5;
constexpr double SmallestStep = 1e-4;
/// Faces that meet at less than 33 degrees are facets of one curved surface.
constexpr double CreaseCosine = 0.839;

/// A cell as the viewer sees it.
struct SeenCell {
    std::size_t body = 0;
    const ConvexCell* source = nullptr;
    std::vector<Face> front;
    /// Planes along the line of sight, through the cell's outline on the page.
    std::vector<Plane> outline;
    /// The outline and the front planes: behind them all lies the cell, and what it hides.
    std::vector<Plane> shadow;
    Box3 box = EmptyBox;
};

/// A point of a surface.
struct Hit {
    std::size_t body = 0;
    Plane plane;
    double height = 0.0;
};

/// A part of a line, as fractions of its length.
struct Span {
    double from = 0.0;
    double to = 1.0;
};

PageBox OnPage(const Box3& box)
{
    return {{box.xMin, box.yMin}, {box.xMax, box.yMax}};
}

Coord3 PointAt(const Line& line, double fraction)
{
    return line.start + fraction * (line.end - line.start);
}

double HeightAt(const Plane& plane, Coord3 point)
{
    return point.z - plane.DistanceTo(point) / plane.normal.z;
}

bool HasArea(const Polygon& polygon)
{
    return std::abs(AreaVector(polygon).z) > Skin * Skin;
}

std::vector<Face> FrontFaces(const ConvexCell& cell, const Projection& projection)
{
    std::vector<Face> front;
    for (const Face& face : cell.GetFaces()) {
        const Coord3 normal = projection.ToView(face.normal);
        if (normal.z <= Skin) continue;
        front.push_back({normal, face.corners});
        for (Coord3& corner : front.back().corners) corner = projection.ToView(corner);
    }
    return front;
}

SeenCell See(std::size_t body, const ConvexCell& source, const Projection& projection)
{
    SeenCell cell{body, &source, FrontFaces(source, projection)};
    Polygon flattened;
    for (const Face& face : cell.front) {
        Include(cell.box, BoxAround(face.corners));
        for (const Coord3& corner : face.corners) flattened.push_back({corner.x, corner.y, 0});
    }
    const Polygon outline = Outline(std::move(flattened), {0, 0, 1});
    for (std::size_t i = 0; i < outline.size(); ++i)
        cell.outline.push_back(
            {outline[i], Unit(Cross(outline[(i + 1) % outline.size()] - outline[i], {0, 0, 1}))});
    cell.shadow = cell.outline;
    for (const Face& face : cell.front) cell.shadow.push_back(face.GetPlane());
    return cell;
}

/// The edges of the faces, each once, without those between the facets of a curved surface.
std::vector<Line> SharpEdges(const std::vector<Face>& faces)
{
    std::vector<std::pair<Line, Coord3>> open;
    std::vector<Line> edges;
    for (const Face& face : faces) {
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const Line edge{face.corners[i], face.corners[(i + 1) % face.corners.size()]};
            const auto twin = std::ranges::find_if(open, [&](const auto& other) {
                return Length(other.first.start - edge.end) + Length(other.first.end - edge.start) < Skin;
            });
            if (twin == open.end()) {
                open.emplace_back(edge, face.normal);
                continue;
            }
            if (Dot(twin->second, face.normal) < CreaseCosine) edges.push_back(edge);
            open.erase(twin);
        }
    }
    for (const auto& [edge, normal] : open) edges.push_back(edge);
    return edges;
}

/// The part of the line that lies behind all the planes, each moved outwards by the margin.
std::optional<Span> SpanBehind(const Line& line, const std::vector<Plane>& planes, double margin)
{
    Span span;
    for (const Plane& plane : planes) {
        const double start = plane.DistanceTo(line.start) - margin;
        const double end = plane.DistanceTo(line.end) - margin;
        if (start > 0 && end > 0) return std::nullopt;
        if (start > 0) span.from = std::max(span.from, start / (start - end));
        if (end > 0) span.to = std::min(span.to, start / (start - end));
        if (span.from >= span.to) return std::nullopt;
    }
    return span;
}

/// Takes what the cell hides out of the pieces of a face.
void Occlude(std::vector<Polygon>& pieces, const SeenCell& cell)
{
    std::vector<Polygon> visible;
    for (Polygon& piece : pieces) {
        Polygon hidden = piece;
        for (const Plane& plane : cell.shadow) hidden = Clip(hidden, plane);
        if (!HasArea(hidden)) {
            visible.push_back(std::move(piece));
            continue;
        }
        for (const Plane& plane : cell.shadow) {
            const auto isOutside = [&](Coord3 corner) { return plane.DistanceTo(corner) > PlaneTolerance; };
            if (std::ranges::none_of(piece, isOutside)) continue;
            if (Polygon outside = Clip(piece, plane.Reversed()); HasArea(outside))
                visible.push_back(std::move(outside));
            piece = Clip(piece, plane);
        }
    }
    pieces = std::move(visible);
}

using CellList = std::vector<const SeenCell*>;

std::optional<Hit> NearestSurface(Coord3 point, const CellList& cells)
{
    std::optional<Hit> nearest;
    for (const SeenCell* cell : cells) {
        if (std::ranges::any_of(cell->outline,
                                [&](const Plane& side) { return side.DistanceTo(point) > PlaneTolerance; }))
            continue;
        Hit hit{cell->body, {}, Infinity};
        for (const Face& face : cell->front)
            if (const double height = HeightAt(face.GetPlane(), point); height < hit.height)
                hit = {cell->body, face.GetPlane(), height};
        if (!nearest || hit.height > nearest->height + PlaneTolerance) nearest = hit;
    }
    return nearest;
}

/// The body whose edge runs through the point; none when one smooth surface shows on both sides.
std::optional<std::size_t> EdgeOwner(Coord3 point, Coord3 sideways, const CellList& cells)
{
    const std::optional<Hit> left = NearestSurface(point - sideways, cells);
    const std::optional<Hit> right = NearestSurface(point + sideways, cells);
    if (!left && !right) return std::nullopt;
    if (!left || !right) return (left ? left : right)->body;
    if (left->body == right->body && Dot(left->plane.normal, right->plane.normal) >= CreaseCosine &&
        std::abs(HeightAt(left->plane, point) - HeightAt(right->plane, point)) < SmallestStep)
        return std::nullopt;
    return (left->height > right->height ? left : right)->body;
}

/// The unhidden parts of the line, divided wherever it meets a cell's outline.
std::vector<Span> VisibleSpans(const Line& line, const CellList& cells)
{
    std::vector<Span> hidden;
    std::vector<double> breaks{0.0, 1.0};
    for (const SeenCell* cell : cells) {
        const std::optional<Span> touching = SpanBehind(line, cell->shadow, Skin);
        if (!touching) continue;
        breaks.insert(breaks.end(), {touching->from, touching->to});
        if (const auto span = SpanBehind(line, cell->shadow, -Skin)) hidden.push_back(*span);
    }
    std::ranges::sort(breaks);

    std::vector<Span> visible;
    const double length = Length(line.end - line.start);
    for (std::size_t i = 1; i < breaks.size(); ++i) {
        const double middle = (breaks[i - 1] + breaks[i]) / 2;
        const auto covers = [&](const Span& span) { return span.from <= middle && middle <= span.to; };
        if ((breaks[i] - breaks[i - 1]) * length > SmallestStep && std::ranges::none_of(hidden, covers))
            visible.push_back({breaks[i - 1], breaks[i]});
    }
    return visible;
}

}  // namespace

struct VisibleSurfaces::Cells {
    /// The cells that overlap the box on the page, farthest first.
    CellList Near(const Box3& box) const
    {
        std::vector<Entry> entries;
        index.query(bg::index::intersects(OnPage(Grown(box, 2 * ProbeOffset))), std::back_inserter(entries));
        std::ranges::sort(entries, {}, &Entry::second);
        CellList found;
        for (const Entry& entry : entries) found.push_back(&farthestFirst[entry.second]);
        return found;
    }

    CellList Near(const Line& line) const { return Near(BoxAround(Polygon{line.start, line.end})); }

    void Trace(const Line& line, std::vector<Edge>& edges) const
    {
        const Coord3 across = Cross(line.end - line.start, {0, 0, 1});
        if (Length(across) < SmallestStep) return;
        const CellList near = Near(line);
        for (const Span& span : VisibleSpans(line, near))
            if (const auto body =
                    EdgeOwner(PointAt(line, (span.from + span.to) / 2), ProbeOffset * Unit(across), near))
                edges.push_back({*body, {PointAt(line, span.from), PointAt(line, span.to)}});
    }

    using Entry = std::pair<PageBox, std::size_t>;

    std::vector<SeenCell> farthestFirst;
    bg::index::rtree<Entry, bg::index::quadratic<16>> index;
};

VisibleSurfaces::VisibleSurfaces(const std::vector<const Body*>& bodies, const Projection& projection)
    : projection(projection), cells(std::make_unique<Cells>())
{
    std::vector<SeenCell>& seen = cells->farthestFirst;
    for (std::size_t body = 0; body < bodies.size(); ++body)
        for (const ConvexCell& source : bodies[body]->GetCells())
            if (SeenCell cell = See(body, source, projection); cell.outline.size() >= 3)
                seen.push_back(std::move(cell));
    std::ranges::stable_sort(seen, {}, [](const SeenCell& cell) { return cell.box.zMin + cell.box.zMax; });
    for (std::size_t i = 0; i < seen.size(); ++i) cells->index.insert({OnPage(seen[i].box), i});
}

VisibleSurfaces::~VisibleSurfaces() = default;

std::vector<VisibleSurfaces::Patch> VisibleSurfaces::GetPatches() const
{
    // Later cells paint over a face, so only the earlier ones need to be cut out of it. The body's own are
    // cut out too, or its inner faces would shine through at the seams.
    std::vector<Patch> patches;
    for (const SeenCell& cell : cells->farthestFirst) {
        for (const Face& face : cell.front) {
            std::vector<Polygon> pieces{face.corners};
            const Box3 box = BoxAround(face.corners);
            for (const SeenCell* other : cells->Near(box))
                if (other != &cell && (other < &cell || other->body == cell.body) &&
                    other->box.zMax > box.zMin)
                    Occlude(pieces, *other);
            for (Polygon& piece : pieces) patches.push_back({cell.body, face.normal, std::move(piece)});
        }
    }
    return patches;
}

std::vector<VisibleSurfaces::Edge> VisibleSurfaces::GetEdges() const
{
    std::vector<Edge> edges;
    for (const SeenCell& cell : cells->farthestFirst) {
        for (const Line& line : SharpEdges(cell.front)) cells->Trace(line, edges);

        // Where two bodies run through each other, they meet along the edges of what they have in common.
        for (const SeenCell* other : cells->Near(cell.box)) {
            if (other->body <= cell.body) continue;
            if (const auto common = cell.source->CommonWith(*other->source))
                for (const Face& face : FrontFaces(*common, projection))
                    for (const Line& line : SharpEdges({face})) cells->Trace(line, edges);
        }
    }
    return edges;
}

std::vector<Line> VisibleSurfaces::GetVisiblePieces(const Line& line) const
{
    const Line seen = projection.ToView(line);
    std::vector<Line> pieces;
    for (const Span& span : VisibleSpans(seen, cells->Near(seen)))
        pieces.push_back({PointAt(seen, span.from), PointAt(seen, span.to)});
    return pieces;
}

}  // namespace Standin
