#include "geometry/PivotFrame.h"

#include <algorithm>
#include <optional>

namespace Kelvra {
namespace {

/// The turn about a level axis that brings the arm to the target's height, on its own side of the axis.
std::optional<Matrix3x3> TiltToHeight(const Vector3& axis, const Vector3& arm, const Vector3& target)
{
    if (IsEqualWithin(arm.z, target.z)) return Matrix3x3::Identity();

    const Vector3 levelAxis = axis.InPlan().Normalized();
    const Vector3 across = UnitZ.Cross(levelAxis);
    const double armAcross = across.Dot(arm);
    const double reachSquared = arm.z * arm.z + armAcross * armAcross - target.z * target.z;
    if (reachSquared < -Tolerance * Tolerance) return std::nullopt;
    double reach = std::sqrt(std::max(reachSquared, 0.0));

    if (!IsZeroWithin(armAcross)) {
        const double rise = std::atan2(target.z, reach) - std::atan2(arm.z, std::abs(armAcross));
        return Matrix3x3::RotationAboutAxis(levelAxis, armAcross >= 0.0 ? rise : -rise);
    }

    // The arm stands straight above or below the axis, so it falls to the target's side.
    if (IsZeroWithin(arm.z)) return std::nullopt;
    if (across.Dot(target) < 0.0) reach = -reach;
    const double rise = std::atan2(target.z, reach) - std::atan2(arm.z, armAcross);
    return Matrix3x3::RotationAboutAxis(levelAxis, arm.z * reach > target.z * armAcross ? -rise : rise);
}

/// The plain test alone lets very short vectors pass at a visible angle.
bool AreInLine(const Vector3& a, const Vector3& b)
{
    return a.IsParallel(b) && a.Normalized().IsParallel(b.Normalized());
}

}  // namespace

PivotFrame::PivotFrame(const Transformation& transformation, const Vector3& axis,
                       Transformation::PlanTurn planTurn)
    : transformation(transformation),
      axis(axis.Normalized()),
      planTurn(planTurn),
      origin(transformation.ToGlobal({}))
{
    ResetAxes();
}

void PivotFrame::ResetAxes()
{
    xAxis = transformation.VectorToGlobal(UnitX);
    yAxis = transformation.VectorToGlobal(UnitY);
}

void PivotFrame::TurnAxes(const Matrix3x3& rotation)
{
    xAxis = rotation.MultiplyVector(xAxis);
    yAxis = rotation.MultiplyVector(yAxis);
}

bool PivotFrame::SwingToTarget(BasicPoint pivot, BasicPoint& first, BasicPoint& middle, BasicPoint& last,
                               BasicPoint target)
{
    origin = pivot;
    ResetAxes();
    if (target.IsCoincident(middle)) return true;
    if (IsLessOrEqualWithin(pivot.DistanceTo(target), pivot.DistanceTo(first))) return false;

    if (AreInLine(middle - first, target - first)) {
        if (!(middle - first).IsCodirectional(target - first)) {
            const Matrix3x3 halfTurn = Matrix3x3::RotationAboutAxis(axis, Pi);
            for (BasicPoint* point : {&first, &middle, &last})
                *point = pivot + halfTurn.MultiplyVector(*point - pivot);
            TurnAxes(halfTurn);
        }
        const Vector3 stretch = target - middle;
        middle += stretch;
        last += stretch;
        return true;
    }

    if (first.IsCoincident(pivot)) {
        const Transformation aimed =
            transformation.FrameAlongDirection(pivot, (target - pivot).Normalized(), planTurn);
        xAxis = aimed.VectorToGlobal(UnitX);
        yAxis = aimed.VectorToGlobal(UnitY);
        middle = last = target;
        return true;
    }

    if (!xAxis.IsZero() && IsEqualWithin(pivot.PlanDistanceTo(first), pivot.PlanDistanceTo(target)))
        return false;
    return SolveSwing(pivot, first, middle, last, target);
}

bool PivotFrame::SolveSwing(const BasicPoint& pivot, BasicPoint& first, BasicPoint& middle, BasicPoint& last,
                            const BasicPoint& target)
{
    if (IsZeroWithin(axis.GetPlanLength()) || !IsZeroWithin(axis.z)) return false;

    const Vector3 offset = first - pivot;
    const Vector3 toTarget = target - pivot;
    const double legLength = first.DistanceTo(middle);
    if (IsZeroWithin(legLength)) return false;

    // The leg stands square on the offset, and is stretched until its end is as far away as the target.
    const Vector3 leg =
        (middle - first) * (std::sqrt(toTarget.Dot(toTarget) - offset.Dot(offset)) / legLength);
    const Vector3 arm = offset + leg;
    middle = pivot + arm;
    last = pivot + leg;

    std::optional<Matrix3x3> rotation = TiltToHeight(axis, arm, toTarget);
    if (!rotation) return false;
    if (!IsZeroWithin(toTarget.GetPlanLength())) {
        const Vector3 tilted = rotation->MultiplyVector(arm);
        const double turn = std::atan2(toTarget.y, toTarget.x) - std::atan2(tilted.y, tilted.x);
        rotation = Matrix3x3::RotationZ(-turn) * *rotation;
    }

    first = pivot + rotation->MultiplyVector(offset);
    middle = pivot + rotation->MultiplyVector(arm);
    last = pivot + rotation->MultiplyVector(leg);
    TurnAxes(*rotation);
    return (middle - target).IsNotLongerThan(Tolerance);
}

}  // namespace Kelvra
