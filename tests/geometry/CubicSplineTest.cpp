/*
 * Checks the spline through the polylines it tessellates to, since those carry its points,
 * tangents and normals. A larger argument to Tessellate gives a finer polyline, and a very fine
 * one stands in for the exact curve.
 */
#include "geometry/CubicSpline.h"

#include "geometry/BasicLine.h"
#include "tests/geometry/GeometryMatchers.h"

#include <algorithm>

namespace Kelvra {
namespace {

using Math::CubicSpline;
using testing::Contains;
using testing::ElementsAre;

TEST(Spline, PassesThroughItsPointsWithAFrameAtEach)
{
    RandomGeometry random;
    const std::vector<BasicPoint> controls{random.Point(), random.Point(), random.Point(), random.Point()};
    CubicSpline spline;
    spline.SetPointArray(controls);
    spline.SetEndCondition(CubicSpline::End::Start, -UnitX, UnitY);
    spline.SetEndCondition(CubicSpline::End::Finish, UnitZ, {});

    const std::vector<BasicPoint> fine = spline.Tessellate(1e5);
    // An end condition points out of the curve: the start was given -UnitX, yet the first step
    // runs along +x. At the finish, outward and forward are the same.
    EXPECT_GT((fine[1] - fine[0]).Normalized().x, 0.999);
    EXPECT_GT((fine.back() - fine[fine.size() - 2]).Normalized().z, 0.999);

    const std::vector<BasicPoint> points = spline.Tessellate(100);
    for (const BasicPoint& control : controls) EXPECT_THAT(points, Contains(IsAt(control)));
    EXPECT_THAT(spline.GetStartDirection(), IsAt(-UnitX));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(spline.GetNormals()[i].IsUnit());
        EXPECT_TRUE(spline.GetNormals()[i].IsPerpendicular(spline.GetTangents()[i]));
    }
    for (const BasicPoint& onCurve : fine) {
        // Starts well above the 0.02 limit, so a point passes only if some coarse segment lies
        // close to it.
        double distance = 1.0;
        for (std::size_t i = 1; i < points.size(); ++i)
            distance = std::min(distance, BasicLine(points[i - 1], points[i]).DistanceTo(onCurve));
        ASSERT_LT(distance, 0.02);
    }
}

TEST(Spline, AnSCurveIsNotMistakenForItsChord)
{
    CubicSpline spline;
    // The curve crosses its chord at the middle, so looking at the midpoint alone would take it
    // for a straight line.
    spline.SetPointArray({{0, 0, 0}, {2, 1, 0}});
    spline.SetEndCondition(CubicSpline::End::Start, -UnitX, {});
    spline.SetEndCondition(CubicSpline::End::Finish, UnitX, {});
    EXPECT_GT(spline.Tessellate(100).size(), 4u);
}

TEST(Spline, SkipsRepeatedPointsAndNeedsTwoDistinctOnes)
{
    CubicSpline spline;
    spline.SetPointArray({{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 3}});
    EXPECT_THAT(spline.Tessellate(100), ElementsAre(IsAt(0, 0, 0), IsAt(0, 0, 1), IsAt(0, 0, 3)));
    EXPECT_THAT(spline.GetStartNormal(), IsAt(UnitX));

    // The two points collapse into one, and the results of the earlier curve must not remain.
    spline.SetPointArray({{1, 1, 1}, {1, 1, 1}});
    EXPECT_THAT(spline.Tessellate(100), ElementsAre());
    EXPECT_THAT(spline.GetEndDirection(), IsAt(0, 0, 0));
}

}  // namespace
}  // namespace Kelvra
