/*
 * Looks straight down on small bodies and checks which edges are drawn and which body is painted
 * on top. Two helpers answer this for a point of the plan, from the edges and from the painting
 * order of the patches.
 */
#include "standin/script/picture/VisibleSurfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Standin {
namespace {

const Projection FromAbove({0, 0, -1});

bool HasEdgeAt(const VisibleSurfaces& surfaces, Coord2 point)
{
    return std::ranges::any_of(surfaces.GetEdges(), [&](const VisibleSurfaces::Edge& edge) {
        const auto distance = [&](Coord3 end) { return std::hypot(end.x - point.x, end.y - point.y); };
        const Coord3 run = edge.line.end - edge.line.start;
        // The distances to both ends add up to the edge's length only for a point on the edge.
        return distance(edge.line.start) + distance(edge.line.end) < std::hypot(run.x, run.y) + 1e-9;
    });
}

std::optional<std::size_t> PaintedLastAt(const VisibleSurfaces& surfaces, Coord2 point)
{
    std::optional<std::size_t> body;
    for (const auto& patch : surfaces.GetPatches()) {
        Polygon corners = patch.corners;
        // Cuts the patch down to a square of 2 mm around the point. A patch that merely comes that
        // close counts too, so test points must keep away from borders.
        for (Coord3 side : {Coord3{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}})
            corners = Clip(corners, {Coord3{point.x, point.y, 0} + 1e-3 * side, side});
        // Later patches cover earlier ones, so the last match wins; without a match the result
        // stays empty.
        if (!corners.empty()) body = patch.body;
    }
    return body;
}

TEST(VisibleSurfaces, ABodyHasAnOutlineButNoSeams)
{
    Body tee = Body::FromBox({0, 0, 3, 1, 0, 1});
    tee.Unite(*ConvexCell::FromBox({1, 0, 2, 3, 0, 1}));
    const VisibleSurfaces surfaces({&tee}, FromAbove);
    EXPECT_TRUE(HasEdgeAt(surfaces, {0.5, 1}));
    EXPECT_TRUE(HasEdgeAt(surfaces, {1, 2}));
    // Both tops are at height 1, and the bar's side at y = 1 runs inside the stem here, so no line
    // may show.
    EXPECT_FALSE(HasEdgeAt(surfaces, {1.5, 1}));
}

TEST(VisibleSurfaces, ARampShowsOnlyWhereItHasRisenThroughASlab)
{
    const Body slab = Body::FromBox({0, -1, 4, 2, -0.2, 0});
    Body ramp;
    ramp.Unite(*ConvexCell::Between({{0, 0, -1}, {0, 1, -1}, {0, 1, -2}, {0, 0, -2}},
                                    {{4, 0, 1}, {4, 1, 1}, {4, 1, 0}, {4, 0, 0}}));
    const VisibleSurfaces surfaces({&slab, &ramp}, FromAbove);

    // The top of the ramp is at x / 2 - 1 and passes the slab's top at x = 2. It is 0.05 below at
    // 1.9 and 0.05 above at 2.1, and the line where they meet is an edge itself.
    EXPECT_EQ(PaintedLastAt(surfaces, {1.9, 0.5}), 0u);
    EXPECT_EQ(PaintedLastAt(surfaces, {2.1, 0.5}), 1u);
    EXPECT_FALSE(HasEdgeAt(surfaces, {1, 0}));
    EXPECT_TRUE(HasEdgeAt(surfaces, {3, 0}));
    EXPECT_TRUE(HasEdgeAt(surfaces, {2, 0.5}));
}

}  // namespace
}  // namespace Standin
