/*
 * Collects the convex pieces of a part and derives its bounding box, its solid and its surface
 * lines from simple outlines. Sweeps and boxes both end up in AddPiece, so one representation
 * serves them all. GetBox looks at the outline corners alone and ignores the limits, so its box
 * can be larger than the solid. MakeBody does the full work: it builds, clips and unites cells,
 * then places the body.
 */
#include "standin/library/Figure.h"

#include "standin/solids/Body.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Standin {

namespace {

// Serves two tests in GrowBetweenPorts: how far a port may lie from a face, and how much its
// direction must point outwards.
constexpr double OnFaceTolerance = 1e-5;

Polygon ToLocal(Polygon outline, const PartFrame& frame)
{
    for (Coord3& corner : outline) corner = frame.ToLocal(corner);
    return outline;
}

}  // namespace

void Figure::AddPiece(Polygon first, Polygon second, std::vector<Plane> limits)
{
    pieces.push_back({std::move(first), std::move(second), std::move(limits)});
}

void Figure::AddSweep(const Section& section, const Pose& from, Coord3 to, std::vector<Plane> limits)
{
    AddPiece(section.OutlineAt(from), section.OutlineAt(from.MovedTo(to)), std::move(limits));
}

void Figure::AddBox(const Box3& box)
{
    AddPiece(RectangleAt(box, box.zMin), RectangleAt(box, box.zMax));
}

Box3 Figure::GetBox(const PartFrame& frame, const Placement& placement) const
{
    // The frame is carried into the project once, so each corner needs a single conversion. It is
    // given two axes only, so the sign of the third is corrected below: under mirroring, a corner
    // at z = 0.3 enters as -0.3.
    const PartFrame inProject{placement.ToProject(frame.origin), placement.VectorToProject(frame.xAxis),
                              placement.VectorToProject(frame.yAxis)};
    // Mirroring turns the frame left-handed.
    const double zSign = placement.mirrored ? -1.0 : 1.0;
    // A figure without pieces returns this empty box, which Part::GetBox checks for.
    Box3 box = EmptyBox;
    for (const Piece& piece : pieces)
        for (const Polygon* outline : {&piece.first, &piece.second})
            for (const Coord3& corner : *outline)
                Include(box, inProject.ToLocal({corner.x, corner.y, zSign * corner.z}));
    return box;
}

Body Figure::MakeBody(const PartFrame& frame, const Placement& placement) const
{
    Body body;
    for (const Piece& piece : pieces) {
        auto cell = ConvexCell::Between(ToLocal(piece.first, frame), ToLocal(piece.second, frame));
        // Each clip can leave nothing, so the cell is tested again for every limit, and a piece
        // that is cut away entirely is left out. Normals are converted as vectors, because the
        // frame's origin must not shift them.
        for (const Plane& limit : piece.limits)
            if (cell)
                cell = std::move(*cell).Clipped(
                    {frame.ToLocal(limit.point), Unit(frame.VectorToLocal(limit.normal))});
        if (cell) body.Unite(std::move(*cell));
    }
    // The cells are in the element's local frame until here; the placement is applied once, after
    // they are united.
    body.Place(placement);
    return body;
}

Box3 GrowBetweenPorts(const Box3& box, double by, std::span<const Pose> ports)
{
    const auto move = [&](double face, double Coord3::*axis, double outwards) {
        const bool holdsPort = std::ranges::any_of(ports, [&](const Pose& port) {
            return std::abs(port.position.*axis - face) <= OnFaceTolerance &&
                   outwards * port.direction.*axis > OnFaceTolerance;
        });
        return holdsPort ? face : face + outwards * by;
    };
    return {move(box.xMin, &Coord3::x, -1), move(box.yMin, &Coord3::y, -1), move(box.xMax, &Coord3::x, 1),
            move(box.yMax, &Coord3::y, 1),  move(box.zMin, &Coord3::z, -1), move(box.zMax, &Coord3::z, 1)};
}

void Markings::AddLoop(const Polygon& corners)
{
    // The modulo joins the last corner to the first: four corners give 0-1, 1-2, 2-3 and 3-0. An
    // empty outline adds nothing.
    for (std::size_t i = 0; i < corners.size(); ++i) AddLine(corners[i], corners[(i + 1) % corners.size()]);
}

// The sign's x is scaled by half the box's length and its y by half the face's other side. With
// half sizes 1, 0.5, 0.5 around the origin, the corner (1, -1) lands on the upper z face at (1,
// -0.5, 0.5).
void Markings::AddSignAround(const Box3& box, std::span<const Coord2> sign)
{
    const Coord3 centre = 0.5 * (LowCorner(box) + HighCorner(box));
    const Coord3 half = HighCorner(box) - centre;
    const auto draw = [&](Coord3 toFace, Coord3 across) {
        Polygon corners;
        for (const Coord2& corner : sign)
            corners.push_back(centre + toFace + Coord3{corner.x * half.x, 0, 0} + corner.y * across);
        AddLoop(corners);
    };
    for (double side : {-1.0, 1.0}) {
        draw({0, 0, side * half.z}, {0, half.y, 0});
        draw({0, side * half.y, 0}, {0, 0, half.z});
    }
}

}  // namespace Standin
