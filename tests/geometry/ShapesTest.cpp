/*
 * Pins down the numeric behaviour of the geometry types: where a tolerance starts to count, which
 * way angles and signs run, and what comes back when shapes do not meet. The tests share no state.
 * Some feed in values worked out by hand, while the random one builds lines and planes through a
 * known point and expects that point back. A result without an answer tests as false, which the
 * EXPECT_FALSE lines rely on.
 */
#include "geometry/BasicCircle.h"
#include "geometry/BasicCone.h"
#include "geometry/GeometricLocus.h"
#include "geometry/LinearEquation.h"
#include "geometry/OpenInterval.h"
#include "geometry/QuadraticEquation.h"
#include "tests/geometry/GeometryMatchers.h"

namespace Kelvra {
namespace {

using testing::ElementsAre;
using testing::Optional;

// 1.5, 1.0 and 0.5 are exact in binary, so the difference lies on the bound itself. Points are
// equal up to 1e-5, whereas Vector3::IsEqual is stricter. -12.5 becomes -12 and not -13, and
// IntPower takes the exponent first: 2 to the power of -2 is 0.25.
TEST(Tolerance, TheBoundItselfCountsAsEqual)
{
    EXPECT_TRUE(IsEqualWithin(1.5, 1.0, 0.5));
    EXPECT_FALSE(IsGreaterWithin(1.5, 1.0, 0.5));
    EXPECT_FALSE(IsLessWithin(1.0, 1.5, 0.5));
    EXPECT_TRUE(ArePointsEqual({1e-5, 0, 0}, {}));
    EXPECT_FALSE((Vector3{1e-5, 0, 0}.IsEqual({})));
    EXPECT_FALSE(IsUsableCoordinate(std::nan("")));
    EXPECT_DOUBLE_EQ(RoundToDecimals(-0.125, 2), -0.12);
    EXPECT_DOUBLE_EQ(IntPower(-2, 2.0), 0.25);
}

// An angle 1e-6 short of a full turn becomes exactly 0. Plan angles run upwards through one turn,
// but a downward slope has a negative elevation, -Pi / 4, while straight down, where there is no
// plan distance, gives 3 * HalfPi.
TEST(Angles, WrapIntoOneTurnAndStraightDownIsThreeQuarters)
{
    EXPECT_DOUBLE_EQ(NormalizeAngle(-HalfPi), 3 * HalfPi);
    EXPECT_EQ(NormalizeAngle(TwoPi - 1e-6), 0.0);
    EXPECT_NEAR(NormalizeAngle(2 * TwoPi + 0.1), 0.1, 1e-12);
    EXPECT_TRUE(AreAnglesPerpendicular(3 * HalfPi, Pi));
    EXPECT_FALSE(AreAnglesPerpendicular(Pi, 0));

    const BasicPoint origin;
    EXPECT_DOUBLE_EQ(origin.PlanAngleTo({-1, 0, 0}), Pi);
    EXPECT_DOUBLE_EQ(origin.PlanAngleTo({1, -1, 0}), 7 * Pi / 4);
    EXPECT_DOUBLE_EQ(origin.ElevationAngleTo({0, 0, -1}), 3 * HalfPi);
    EXPECT_DOUBLE_EQ(origin.ElevationAngleTo({1, 0, -1}), -Pi / 4);
}

TEST(Vectors, SnapOnlyWhenNearAnAxisAndZeroIsParallelToAll)
{
    EXPECT_EQ((Vector3{2e-6, -0.999995, 1e-6}.SnapToAxis().y), -1.0);
    EXPECT_EQ((Vector3{0.7071, 0.7071, 0}.SnapToAxis().y), 0.7071);
    EXPECT_TRUE(Vector3().IsCodirectional(UnitY));
    EXPECT_TRUE(UnitX.IsParallel(-UnitX));
    EXPECT_FALSE(UnitX.IsCodirectional(-UnitX));
}

TEST(Lines, ClassifyPointsAlongASegment)
{
    const BasicLine line({0, 0, 0}, {10, 0, 0});
    const std::pair<double, PointClass> rows[] = {{-1, PointClass::BeforeStart},
                                                  {0, PointClass::AtStart},
                                                  {5, PointClass::Inside},
                                                  {10, PointClass::AtEnd},
                                                  {11, PointClass::BeyondEnd}};
    for (const auto& [x, expected] : rows) {
        EXPECT_EQ(line.ClassifyPoint({x, 0, 0}), expected);
        EXPECT_EQ(line.ClassifyPointInPlan({x, 0, 7}), expected);
    }
    EXPECT_FALSE(line.ClassifyPoint({5, 1, 0}));
    EXPECT_FALSE(line.ClassifyPointInPlan({5, 1, 0}));
    EXPECT_FALSE(BasicLine({0, 0, 0}, {0, 0, 3}).ClassifyPointInPlan({1, 0, 0}));
}

TEST(Lines, NearlyAlongAnAxisDoNotMagnifyErrors)
{
    // At y = 0.2 the line is at x = 4e-6, so the point is 9e-6 off and still counts as on it.
    // Measured along x, its share of the line would be -5e-6 / 2e-5 = -0.25, before the start;
    // along y it is 0.2.
    EXPECT_EQ(BasicLine({}, {2e-5, 1, 0}).ClassifyPoint({-5e-6, 0.2, 0}), PointClass::Inside);
    EXPECT_FALSE(
        LinearEquation({0, 0, 0}, {5e-6, 1, 0}).Intersect(LinearEquation({1, 0, 0}, {1.00002, 4, 0})));
}

TEST(Lines, GiveTheirHeightAboveAPlanPosition)
{
    const BasicLine slope({}, {2, 2, 2});
    EXPECT_NEAR(slope.GetElevationAt(1, 1), 1.0, 1e-12);
    // (1, 2) is off the line in plan, and what comes back then is 0, the same value as a true
    // height of 0.
    EXPECT_EQ(slope.GetElevationAt(1, 2), 0.0);

    BasicPoint p{0, 3, 9};
    // The height is written, 1 + 2 * 3 / 6 = 2 in place of 9, although the call returns false.
    EXPECT_FALSE(BasicLine({0, 0, 1}, {0, 6, 3}).ApplyElevationTo(p));
    EXPECT_THAT(p, IsAt(0, 3, 2));
}

TEST(Intersections, OfLinesAHairOffLevelAreFoundWhereTheirPointsLieFarApartInHeight)
{
    // Each rises by less than the tolerance per unit length, but their points lie further apart in height.
    const InfiniteLine along = InfiniteLine::InfiniteLineAlong({0, 0, 2.4}, {1, 0, 2e-6});
    const BasicPoint meeting{12, 0, 2.4 + 12 * 2e-6};
    const Vector3 across{0, 1, 2e-6};
    EXPECT_THAT(along.Intersect(InfiniteLine::InfiniteLineAlong(meeting + across * 6, across)),
                Optional(IsAt(meeting)));
    EXPECT_FALSE(
        along.Intersect(InfiniteLine::InfiniteLineAlong(meeting + across * 6 + UnitZ * 1e-3, across)));
}

TEST(Intersections, LieOnBothShapes)
{
    RandomGeometry random;
    for (int i = 0; i < 200; ++i) {
        const BasicPoint meeting = random.Point();
        const Vector3 u = random.Direction();
        const Vector3 v = random.Direction();
        // Neither segment reaches the meeting point: a stops one u before it and b starts two v
        // after it. Finding it shows that lines are met as if endless.
        const BasicLine a(meeting - u * 3, meeting - u);
        const BasicLine b(meeting + v * 2, meeting + v * 5);
        EXPECT_THAT(a.Intersect(b), Optional(IsAt(meeting)));
        EXPECT_THAT(a.IntersectInPlan(b), Optional(IsAt(meeting.x, meeting.y, 0)));
        EXPECT_FALSE(a.Intersect(InfiniteLine::InfiniteLineAlong(meeting + u.Cross(v), v)));
        EXPECT_FALSE(a.Intersect(InfiniteLine::InfiniteLineAlong(meeting + v, u)));

        const Plane plane = Plane::PlaneThroughPoint(meeting, v);
        EXPECT_THAT(plane.IntersectLine(a), Optional(IsAt(meeting)));
        const Plane other = Plane::PlaneThroughPoint(random.Point(), u);
        const BasicLine edge = plane.IntersectPlane(other).value();
        EXPECT_TRUE(plane.Contains(edge) && other.Contains(edge));
    }
    EXPECT_TRUE(Plane(UnitZ, 1).IsCoincident(Plane(-UnitZ, -1)));
    EXPECT_EQ(Plane(UnitZ, 0).GetSide({0, 0, -1}), Plane::Side::Back);
    EXPECT_EQ(Plane(UnitZ, 0).GetSide({0, 0, 1}), Plane::Side::Front);
    EXPECT_EQ(Plane(UnitZ, 0).GetSide({5, 5, 0.000001}), Plane::Side::On);
    EXPECT_FALSE(Plane(UnitZ, 1).IntersectPlane(Plane(UnitZ, 2)));
}

TEST(Quadratics, HaveTwoOneNoOrAllRoots)
{
    const auto roots = [](double a, double b, double c) {
        const QuadraticEquation equation(a, b, c);
        return std::vector(equation.GetRoots().begin(), equation.GetRoots().end());
    };
    EXPECT_THAT(roots(1, -3, 2), ElementsAre(1, 2));
    EXPECT_THAT(roots(1, -2, 1), ElementsAre(1));
    EXPECT_THAT(roots(0, 2, -4), ElementsAre(2));
    EXPECT_THAT(roots(1, 0, 1), ElementsAre());
    EXPECT_TRUE(QuadraticEquation(0, 0, 0).IsSolvedByEveryValue());
}

TEST(Cones, MeetALineOnTheirOwnNappeOnly)
{
    const BasicCone cone({}, UnitZ, Pi / 4);
    // At height 5 the cone's radius is 5. The line is given up to x = 0, yet its far crossing at x
    // = 5 counts too. At height -5 it would meet the mirrored nappe, which gives nothing.
    EXPECT_THAT(cone.IntersectLine(BasicLine({-5, 0, 5}, {0, 0, 5})).points,
                ElementsAre(IsAt(-5, 0, 5), IsAt(5, 0, 5)));
    EXPECT_THAT(cone.IntersectLine(BasicLine({-5, 0, -5}, {0, 0, -5})).points, ElementsAre());
    // This line runs through the apex along the surface, so the result is a line, turned to point
    // up the cone although the input points down.
    EXPECT_TRUE(cone.IntersectLine(BasicLine({}, {-1, 0, -1}))
                    .line.value()
                    .GetDirection()
                    .IsCodirectional({1, 0, 1}));
}

TEST(Circles, HaveTangentsFromOutsideOnly)
{
    EXPECT_THAT(BasicCircle(1).GetTangentPoints({2, 0, 0}),
                Optional(ElementsAre(IsAt(0.5, -0.8660254, 0), IsAt(0.5, 0.8660254, 0))));
    EXPECT_FALSE(BasicCircle(1).GetTangentPoints({1, 0, 0}));
}

TEST(Loci, ShrinkFromPlaneToLineToPointToNothing)
{
    // Each constraint goes through (1, 2, 3), so the first leaves z = 3 and the second the line y
    // = 2, z = 3. The riser cuts that at (5, 2, 3), which is off the last plane, x = 0.
    GeometricLocus locus({1, 2, 3});
    locus.ConstrainToPlane(UnitZ);
    EXPECT_THAT(locus.ClosestPointTo({}), IsAt(0, 0, 3));
    locus.ConstrainToPlane(UnitY);
    EXPECT_THAT(locus.ClosestPointTo({}), IsAt(0, 2, 3));

    GeometricLocus riser;
    riser.SetLine(BasicLine({5, 2, 0}, {5, 2, 1}));
    locus.IntersectWith(riser);
    EXPECT_THAT(locus.ClosestPointTo({}), IsAt(5, 2, 3));
    locus.IntersectPlane({}, UnitX);
    EXPECT_EQ(locus.GetState(), GeometricLocus::State::Empty);
}

TEST(Loci, APairOffersTheNearerOfItsTwoChoices)
{
    LocusPair choices;
    choices.primary.ConstrainToPlane(UnitX);
    choices.alternative.ConstrainToPlane(UnitY);
    LocusPair level;
    level.primary.ConstrainToPlane(UnitZ);

    level.IntersectWith(choices);
    EXPECT_THAT(level.ClosestPointTo({1, 4, 9}), IsAt(0, 4, 0));
    // Both choices are equally far here, 16 + 81 as a squared distance, and the tie goes to the
    // alternative.
    EXPECT_THAT(level.ClosestPointTo({4, 4, 9}), IsAt(4, 0, 0));
    EXPECT_FALSE(level.IsEmpty() || level.HasSinglePoint());
}

TEST(Intervals, OverlappingOnesMergeAndComeLastWhileTouchingOnesStayApart)
{
    using Math::IntervalBound, Math::OpenInterval;
    Math::OpenIntervalList list;
    for (const OpenInterval& interval : {OpenInterval{{0}, {2}}, {{4}, {6}}, {{7}, {7.000001}}, {{8}, {9}}})
        list.AddIfNotEmpty(interval);

    std::vector<double> ends;
    for (const OpenInterval& interval : OpenInterval{{2}, {5}}.MergeInto(list))
        ends.insert(ends.end(), {interval.low.value, interval.high.value});
    // The interval from 4 to 6 grows to 2 to 6 and moves to the end; the one from 7 to 7.000001 is
    // too short to have been added.
    EXPECT_THAT(ends, ElementsAre(0, 2, 8, 9, 2, 6));

    const OpenInterval belowThree{IntervalBound::MinusInfinity(), {3}};
    EXPECT_TRUE(belowThree.Contains(-1e9));
    EXPECT_FALSE(belowThree.Contains(2.999999));
    EXPECT_EQ(belowThree.NearestBound(-1e9).value, 3);
}

}  // namespace
}  // namespace Kelvra
