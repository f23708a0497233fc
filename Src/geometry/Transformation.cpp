#include "geometry/Transformation.h"

#include "geometry/Rotations.h"

namespace Kelvra {
namespace {

/// The roll about x that a frame without an x axis needs in order to take up a local direction.
double RollTowards(const Vector3& local)
{
    const Vector3 across{0.0, local.y, local.z};
    const double angle = across.AngleTo(UnitZ);
    switch (QuadrantInYZ(across)) {
    case Quadrant::First: return -angle;
    case Quadrant::Second: return angle;
    case Quadrant::Third: return angle - Pi;
    case Quadrant::Fourth: break;
    }
    return Pi - angle;
}

Vector3 YAxisWithoutXAxis(const Transformation& frame, const Vector3& direction)
{
    const Vector3 yAxis = frame.VectorToGlobal(UnitY);
    if (yAxis.Normalized().IsPerpendicular(direction)) return yAxis;

    const Vector3 local = frame.VectorToLocal(direction);
    if (frame.VectorToGlobal(UnitZ).Normalized().IsPerpendicular(direction)) {
        const double turn = local.AngleTo(UnitX);
        return frame.VectorToGlobal(
            AxisRotation(Axis::Z, IsNegativeWithin(local.y) ? -turn : turn).Apply(UnitY));
    }
    return frame.VectorToGlobal(AxisRotation(Axis::X, RollTowards(local)).Apply(UnitY));
}

/// The one of the four directions that are square to a direction that is not vertical, and either level or
/// upright, that lies nearest to the axis: a section swung onto that direction keeps one side level. An axis
/// halfway between two of them takes the one first in that order, level before upright, so that frames swung
/// alike agree however their rounding differs.
Vector3 NearestLevelledAxis(const Vector3& direction, const Vector3& axis)
{
    const Vector3 level = UnitZ.Cross(direction).Normalized();
    const Vector3 upright = direction.Cross(level).Normalized();
    Vector3 nearest = level;
    for (const Vector3& candidate : {-level, upright, -upright}) {
        if (candidate.Dot(axis) > nearest.Dot(axis) + Tolerance) nearest = candidate;
    }
    return nearest;
}

}  // namespace

Transformation Transformation::RotationX(double angle)
{
    return {Matrix4x4::RotationX(angle), Matrix4x4::RotationX(-angle)};
}

Transformation Transformation::RotationZ(double angle)
{
    return {Matrix4x4::RotationZ(angle), Matrix4x4::RotationZ(-angle)};
}

Transformation Transformation::Translation(const Vector3& step)
{
    return {Matrix4x4::Translation(step), Matrix4x4::Translation(-step)};
}

Transformation Transformation::AlongPoints(const BasicPoint& from, const BasicPoint& to)
{
    const Transformation move = Translation(from.AsVector());
    if (from.IsCoincident(to)) return move;

    const InfiniteLine line = InfiniteLine::InfiniteLineThroughPoints(from, to);
    const Transformation tilt(Matrix4x4::RotationY(-line.GetElevation()),
                              Matrix4x4::RotationY(line.GetElevation()));
    return tilt.Compose(RotationZ(line.GetAzimuth())).Compose(move);
}

Transformation Transformation::FromAxes(const BasicPoint& origin, const Vector3& xAxis, const Vector3& yAxis)
{
    const Matrix3x3 axes = Matrix3x3::FromAxisPair(xAxis, yAxis);
    return {Matrix4x4(axes, origin.AsVector()),
            Matrix4x4::Translation(-origin.AsVector()) * Matrix4x4(Matrix3x3(axes).Invert())};
}

Transformation Transformation::FrameAlongDirection(const BasicPoint& origin, const Vector3& direction,
                                                   PlanTurn planTurn) const
{
    const Vector3 xAxis = VectorToGlobal(UnitX);
    const Vector3 yAxis = VectorToGlobal(UnitY);
    if (direction.IsZero()) return FromAxes(origin, xAxis, yAxis);
    if (xAxis.IsZero()) return FromAxes(origin, direction, YAxisWithoutXAxis(*this, direction));

    // A vertical axis has no azimuth to turn from or to, so the frame turns the shortest way there: about
    // the axis square to both. Turning in plan first would spin it by the other direction's azimuth. A
    // frame turned off the vertical then takes the nearest width axis that keeps one side level.
    if (const Vector3 hinge = xAxis.Cross(direction);
        (xAxis.IsVertical() || direction.IsVertical()) && !hinge.IsZero()) {
        const Matrix3x3 turn = Matrix3x3::RotationAboutAxis(hinge.Normalized(), xAxis.AngleTo(direction));
        const Vector3 turned = turn.MultiplyVector(yAxis).Normalized();
        return FromAxes(origin, direction,
                        direction.IsVertical() ? turned : NearestLevelledAxis(direction, turned));
    }

    BasicPoint xTip = origin + xAxis;
    BasicPoint yTip = origin + yAxis;
    const BasicPoint target = origin + direction;
    if (planTurn == PlanTurn::Always || !IsEqualWithin(direction.AngleTo(yAxis), HalfPi))
        RotateChainInPlan(origin, xTip, yTip, target);
    TiltChainTowards(origin, xTip, yTip, target);
    // The tilt leaves an x axis alone that lies within the tolerance of the direction, and a y axis kept with
    // it would lean off square to the direction by as much.
    Vector3 turnedY = (yTip - origin).Normalized();
    if (const Vector3 square = turnedY - direction * (turnedY.Dot(direction) / direction.Dot(direction));
        !turnedY.IsPerpendicular(direction, FineTolerance) && !square.IsZero())
        turnedY = square.Normalized();
    return FromAxes(origin, direction, turnedY);
}

}  // namespace Kelvra
