/*
 * Checks rotations, matrices and local frames by mapping known vectors and comparing where they
 * land. The frame tests share one layout: the local x axis follows a direction, and the y axis is
 * the width, kept level where the direction allows it. Random input comes from a generator with a
 * fixed seed, so a failure repeats in the next run.
 */
#include "geometry/PivotFrame.h"
#include "geometry/Rotations.h"
#include "tests/geometry/GeometryMatchers.h"

#include <cmath>

namespace Kelvra {
namespace {

using PlanTurn = Transformation::PlanTurn;

TEST(Rotations, KeepTheirConventions)
{
    EXPECT_THAT(Matrix3x3::RotationAboutAxis(UnitZ, HalfPi).MultiplyVector(UnitX), IsAt(UnitY));
    EXPECT_THAT(UnitX.MultiplyMatrix(Matrix3x3::RotationZ(HalfPi)), IsAt(UnitY));
    EXPECT_THAT(UnitY.MultiplyMatrix(Matrix3x3::RotationX(HalfPi)), IsAt(UnitZ));
    // The sense about y depends on the class: AxisRotation takes x to +z, while the 4 by 4 matrix
    // below takes it to -z.
    EXPECT_THAT(AxisRotation(Axis::Y, HalfPi).Apply(UnitX), IsAt(UnitZ));
    EXPECT_THAT(Matrix4x4::RotationY(HalfPi).ApplyToVector(UnitX), IsAt(-UnitZ));
    EXPECT_THAT(AxisRotation(Axis::Z, HalfPi).Apply(UnitX), IsAt(UnitY));

    // A component just below zero still counts as zero.
    EXPECT_EQ(QuadrantInYZ({0, -0.000001, 0}), Quadrant::First);
    // The quadrants count from +y towards +z, so negative y with positive z is the second.
    EXPECT_EQ(QuadrantInYZ({0, -1, 1}), Quadrant::Second);
    EXPECT_EQ(QuadrantInYZ({0, -1, -1}), Quadrant::Third);
    EXPECT_EQ(QuadrantInYZ({0, 1, -1}), Quadrant::Fourth);
}

TEST(Matrices, InvertOrFallBackToTheIdentity)
{
    const Matrix3x3 matrix({2, 1, 0}, {-1, 4, 3}, {5, 0, 8});
    EXPECT_TRUE((matrix * Matrix3x3(matrix).Invert()).IsEqual(Matrix3x3::Identity()));
    EXPECT_TRUE(Matrix3x3().Invert().IsEqual(Matrix3x3::Identity()));
    EXPECT_TRUE(Matrix3x3({2, 0, 0}, {0, 4, 0}, {0, 0, 8})
                    .Invert()
                    .IsEqual({{0.5, 0, 0}, {0, 0.25, 0}, {0, 0, 0.125}}));

    // The first row starts with 0, so elimination has to exchange two rows before it can begin. A
    // last row of zeros does not make it fail, but a first column without any pivot does.
    Matrix3x3 swapped({0, 1, 2}, {1, 0, 3}, {0, 0, 0});
    EXPECT_TRUE(swapped.EliminateForward());
    EXPECT_TRUE(swapped.IsEqual({{1, 0, 3}, {0, 1, 2}, {0, 0, 0}}));
    EXPECT_FALSE(Matrix3x3({0, 1, 1}, {0, 2, 2}, {0, 3, 3}).EliminateForward());

    const Vector3 oblique = Vector3{1, 1, 0}.Normalized();
    // The part along the oblique direction disappears and 2 along x remains. A perpendicular
    // projection would instead keep about 2 + 3 * 0.707 = 4.12.
    EXPECT_THAT(Matrix3x3::ObliqueProjection(UnitX, oblique).MultiplyVector(UnitX * 2 + oblique * 3),
                IsAt(2, 0, 0));
}

TEST(Frames, FollowTheirPointsComposeInOrderAndMapBack)
{
    RandomGeometry random;
    for (int i = 0; i < 100; ++i) {
        const BasicPoint from = random.Point();
        // The first round points straight down, where the direction has no plan component from
        // which a level y axis could be found.
        const BasicPoint to = i == 0 ? from - UnitZ : random.Point();
        const Transformation along = Transformation::AlongPoints(from, to);
        EXPECT_THAT(along.ToGlobal({from.DistanceTo(to), 0, 0}), IsAt(to));
        EXPECT_NEAR(along.VectorToGlobal(UnitY).z, 0.0, 1e-12);

        const Transformation roll = Transformation::RotationX(random.Number());
        const Transformation both = roll.Compose(along);
        const BasicPoint p = random.Point();
        // Compose applies the object it is called on first and its argument second.
        EXPECT_THAT(both.ToGlobal(p), IsAt(along.ToGlobal(roll.ToGlobal(p))));
        EXPECT_THAT(both.ToLocal(both.ToGlobal(p)), IsAt(p));
    }
}

TEST(Frames, KeepALevelWidthAxisWhenTheyFollowANewDirection)
{
    RandomGeometry random;
    for (int i = 0; i < 100; ++i) {
        const Vector3 direction = random.Direction();
        const Transformation frame = Transformation::AlongPoints({}, random.Point())
                                         .FrameAlongDirection({1, 2, 3}, direction, PlanTurn::Always);
        EXPECT_THAT(frame.VectorToGlobal(UnitX), IsAt(direction));
        // This product is zero for a vertical direction, so that case has a test of its own.
        EXPECT_THAT(frame.VectorToGlobal(UnitY), IsAt(UnitZ.Cross(direction).Normalized()));
    }
}

TEST(Frames, FromOrToAVerticalAxisTakeTheShortestWay)
{
    const double c = std::cos(0.3);
    const double s = std::sin(0.3);
    struct Row {
        Vector3 xAxis, yAxis, direction, yAfter;
    };
    // Leaning by 0.3 within the plane of x and y tilts the y axis by the same angle: {0, s, c} and
    // {0, c, -s} have the dot product sc - cs = 0. Leaning across that plane leaves y as it was.
    for (const Row& row : {Row{UnitZ, UnitY, {0, s, c}, {0, c, -s}},  // leaning towards its y axis
                           Row{UnitZ, UnitY, {s, 0, c}, UnitY},       // across it
                           Row{UnitZ, UnitY, {-s, 0, c}, UnitY},
                           Row{UnitY, -UnitX, UnitZ, -UnitX},  // a level axis raised upright
                           Row{UnitY, -UnitX, -UnitZ, -UnitX}}) {
        // Both ways of turning must agree when the old or the new axis is vertical.
        for (const PlanTurn turn : {PlanTurn::Always, PlanTurn::UnlessPerpendicularToY}) {
            const Transformation frame = Transformation::FromAxes({}, row.xAxis, row.yAxis)
                                             .FrameAlongDirection({1, 2, 3}, row.direction, turn);
            EXPECT_THAT(frame.VectorToGlobal(UnitX), IsAt(row.direction));
            EXPECT_THAT(frame.VectorToGlobal(UnitY), IsAt(row.yAfter));
        }
    }
}

TEST(Frames, StaySquareWhenTheyFollowADirectionAHairOffTheirAxis)
{
    // Within the tolerance the frame is not tilted towards the direction, but a rolled y axis left as it
    // was would no longer stand square to the new x axis.
    const Vector3 rolled{0, std::cos(0.3), std::sin(0.3)};
    for (const Vector3& direction :
         {Vector3{1, 0, 8e-6}.Normalized(), Vector3{1, 6e-6, -8e-6}.Normalized()}) {
        for (const PlanTurn turn : {PlanTurn::Always, PlanTurn::UnlessPerpendicularToY}) {
            const Transformation frame =
                Transformation::FromAxes({}, UnitX, rolled).FrameAlongDirection({1, 2, 3}, direction, turn);
            const Vector3 yAxis = frame.VectorToGlobal(UnitY);
            EXPECT_THAT(frame.VectorToGlobal(UnitX), IsAt(direction));
            // Left unchanged, the rolled axis would give about 0.296 * 8e-6 = 2.4e-6 for the first
            // direction, far above this limit.
            EXPECT_NEAR(yAxis.Dot(direction), 0.0, 1e-12);
            EXPECT_NEAR(yAxis.GetLength(), 1.0, 1e-12);
            // The correction must stay within the tolerance, so the roll is kept and not reset to
            // a level axis.
            EXPECT_TRUE((yAxis - rolled).IsZero());
        }
    }
}

TEST(Swing, BringsTheMiddlePointToTheTargetWithTheOffsetUnstretched)
{
    for (const BasicPoint target : {BasicPoint{6, 1, 0}, {-4, 1, 0}, {3, 5, 0}, {4, 2, 2}, {4, -3, -1}}) {
        // The calls move these points, so each target starts from fresh ones.
        BasicPoint first{0, 1, 0};
        BasicPoint middle{4, 1, 0};
        BasicPoint last{4, 0, 0};
        PivotFrame frame({}, UnitY, PlanTurn::Always);
        // A copy, so that the target is not the same object as the point being moved.
        const BasicPoint atMiddle = middle;
        // Swinging to where the middle point already is must leave the last point in place.
        ASSERT_TRUE(frame.SwingToTarget({}, first, middle, last, atMiddle));
        EXPECT_THAT(last, IsAt(4, 0, 0));
        ASSERT_TRUE(frame.SwingToTarget({}, first, middle, last, target));
        EXPECT_THAT(middle, IsAt(target));
        EXPECT_THAT(first, IsAt(frame.GetTransformation().ToGlobal({0, 1, 0})));
        // The offset from last to middle turns with the frame and keeps its length of 1. Only the
        // reach along x adapts: for the target (6, 1, 0) it grows from 4 to 6.
        EXPECT_THAT(middle - last, IsAt(first));
        // This target is 0.5 from the origin, nearer than the offset of 1, so no reach can bring
        // the middle point there.
        EXPECT_FALSE(frame.SwingToTarget({}, first, middle, last, {0.5, 0, 0}));
    }
}

}  // namespace
}  // namespace Kelvra
