/*
 * Compares the volumes of bodies, and of what two bodies share, with values worked out by hand,
 * and checks that the hulls of random sections are closed. The fixture builds each body in simple
 * coordinates and moves it last by the placement of the case. Both bodies of a pair move alike and
 * a move keeps volumes, so one expected value serves every placement.
 */
#include "standin/solids/Body.h"
#include "standin/library/Section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace Standin {
namespace {

using std::numbers::pi;

/// Every case runs at the origin, and turned and mirrored 5 km away.
class Solids : public testing::TestWithParam<Placement> {
protected:
    static Body Placed(Body body)
    {
        body.Place(GetParam());
        return body;
    }

    // The six numbers of a box are the least x and y, the greatest x and y, then the bottom and
    // the top. The local placement turns the box before that of the case is applied.
    static Body Box(const Box3& box, const Placement& local = {})
    {
        return Placed(Body::FromBox(box, local));
    }

    static Body Pipe(double diameter, Coord3 from, Coord3 to)
    {
        const Section section{SectionShape::Round, diameter, diameter};
        // The pipes here run in the plane of x and z, so the y axis is square to each of them.
        const Pose pose{from, Unit(to - from), {0, 1, 0}};
        Body body;
        // There is no cell between flat or coinciding outlines, so the ends must differ and the
        // diameter must be above zero.
        body.Unite(*ConvexCell::Between(section.OutlineAt(pose), section.OutlineAt(pose.MovedTo(to))));
        return Placed(body);
    }
};

INSTANTIATE_TEST_SUITE_P(, Solids,
                         testing::Values(Placement{}, Placement{{3000.1, -4000.7, 12.3}, 0.7, true}));

TEST_P(Solids, CrossingBarsShareAParallelogram)
{
    for (double degrees : {5.0, 30.0, 45.0, 90.0, 133.0, 175.0}) {
        const double angle = degrees * pi / 180;
        const Body first = Box({-20, -0.25, 20, 0.25, 0, 0.3});
        const Body second = Box({-20, -0.1, 20, 0.1, 0.1, 1}, {{}, angle});
        // Widths of 0.5 and 0.2 cross in a parallelogram of area 0.5 * 0.2 / sin(angle), and the
        // heights overlap from 0.1 to 0.3. At 30 degrees that gives 0.04. The bars are long enough
        // that their ends stay clear of the crossing even at 5 degrees.
        EXPECT_NEAR(CommonVolume(first, second), 0.5 * 0.2 * 0.2 / std::sin(angle), 1e-10) << degrees;
        EXPECT_NEAR(CommonVolume(second, first), 0.5 * 0.2 * 0.2 / std::sin(angle), 1e-10) << degrees;
    }
}

TEST_P(Solids, ASlopingPipeThroughASlabSharesAnObliquePrism)
{
    // The area of a regular polygon with 16 corners and radius 0.1, which stands in for the
    // circle. Leaning lengthens the axis inside the slab by hypot(1, lean), about 3.16 times at a
    // lean of 3.
    const double area = 8 * 0.1 * 0.1 * std::sin(pi / 8);
    const Body slab = Box({-9, -9, 9, 9, 0, 0.25});
    for (double lean : {0.0, 0.5, 3.0})
        EXPECT_NEAR(CommonVolume(Pipe(0.2, {-lean, 0, -1}, {lean, 0, 1}), slab),
                    area * 0.25 * std::hypot(1, lean), 1e-11);
}

TEST_P(Solids, TouchingBodiesShareNothingButMicrometresCount)
{
    const Body duct = Box({0, 0, 1, 0.5, 0, 0.3});
    // The zeros are exact even for the turned placement, so rounding must not leave a sliver. The
    // cases touch in a face, in an edge, along the top of the duct and end to end.
    EXPECT_EQ(CommonVolume(duct, Box({1, 0, 2, 0.5, 0, 0.3})), 0.0);
    EXPECT_EQ(CommonVolume(duct, Box({1, 0.5, 2, 1, 0, 0.3})), 0.0);
    EXPECT_EQ(CommonVolume(duct, Pipe(0.2, {-1, 0.25, 0.4}, {2, 0.25, 0.4})), 0.0);
    EXPECT_EQ(CommonVolume(Pipe(0.2, {}, {1, 0, 1}), Pipe(0.2, {1, 0, 1}, {2, 0, 2})), 0.0);
    EXPECT_NEAR(CommonVolume(duct, Box({1 - 7e-6, 0, 2, 0.5, 0, 0.3})), 7e-6 * 0.15, 1e-11);
    EXPECT_NEAR(CommonVolume(duct, duct), 0.15, 1e-11);
}

TEST_P(Solids, AnOpeningLetsADuctThroughItsWall)
{
    Body wall = Box({0, -2, 0.2, 2, 0, 3});
    wall.Subtract(Box({0, -0.5, 0.2, 0.5, 0, 2}));
    // The wall's face is 4 by 3 and the opening 1 by 2. A duct that fills the opening up to its
    // edge shares nothing; one that is 0.1 higher cuts 0.2 * 1 * 0.1 out of the wall.
    EXPECT_NEAR(wall.GetVolume(), 0.2 * (12 - 2), 1e-10);
    EXPECT_EQ(CommonVolume(wall, Box({-1, -0.5, 1, 0.5, 1, 2})), 0.0);
    EXPECT_NEAR(CommonVolume(wall, Box({-1, -0.5, 1, 0.5, 1, 2.1})), 0.2 * 0.1, 1e-10);
}

TEST_P(Solids, UnitedCellsCountTheirOverlapOnce)
{
    Body cross = Box({-1, -0.1, 1, 0.1, 0, 1});
    cross.Unite(Box({-0.1, -1, 0.1, 1, 0, 1}).GetCells().front());
    // Each bar has a volume of 0.4, and the 0.2 by 0.2 core that they share counts once.
    EXPECT_NEAR(cross.GetVolume(), 0.8 - 0.04, 1e-10);
}

TEST(ConvexCell, FlatOutlinesMakeNoCell)
{
    const Box3 unit{0, 0, 1, 1, 0, 1};
    EXPECT_FALSE(ConvexCell::Between(RectangleAt(unit, 0), RectangleAt(unit, 0)));
    EXPECT_FALSE(ConvexCell::FromBox({0, 0, 0, 1, 0, 1}));
    EXPECT_FALSE(ConvexCell::FromBox({0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(ConvexCell::FromBox({}));
}

TEST(ConvexCell, TheHullOfAnyTwoSectionsIsClosedAndHoldsThem)
{
    // A fixed seed and plain remainders give the same sections on every run and with every
    // standard library.
    std::mt19937 random(1);
    // One of nine even steps from 0 to the most, so equal sizes and zero offsets, which put faces
    // in one plane, come up often.
    const auto upTo = [&](double most) { return most * static_cast<double>(random() % 9) / 8; };
    const auto anySection = [&] {
        return Section{SectionShape(1 + random() % 3), 0.1 + upTo(0.8), 0.1 + upTo(0.8)};
    };
    for (int round = 0; round < 500; ++round) {
        // Even rounds have no turn. Odd ones have a turn whose limit lies between 1 and 1e-8, so
        // many end sections are almost but not quite parallel.
        const double turn = round % 2 * upTo(std::pow(10.0, -upTo(8)));
        Polygon points = anySection().OutlineAt(Pose::Level({}, {1, 0, 0}));
        for (Coord3 corner : anySection().OutlineAt(
                 Pose::Level({0.5, upTo(0.4), upTo(0.4)}, {std::cos(turn), std::sin(turn), 0})))
            points.push_back(corner);

        const auto hull = ConvexCell::Hull(points);
        ASSERT_TRUE(hull) << round;
        Coord3 gap;
        for (const ConvexCell::Face& face : hull->GetFaces()) {
            // The area vectors of a closed surface add up to zero, so a face that is missing or
            // faces inward leaves a remainder. The distance has a sign, and points behind a face
            // pass however deep they lie.
            gap = gap + AreaVector(face.corners);
            for (Coord3 point : points) ASSERT_LT(face.GetPlane().DistanceTo(point), 1e-7) << round;
        }
        ASSERT_LT(Length(gap), 1e-7) << round;
    }
}

}  // namespace
}  // namespace Standin
