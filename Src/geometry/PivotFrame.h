#pragma once

#include "geometry/Transformation.h"

namespace Kelvra {

/// Swings a chain of three points about a pivot until the middle one reaches a target, and carries a frame
/// along.
class PivotFrame {
public:
    /// `planTurn` applies when the chain starts at the pivot itself.
    PivotFrame(const Transformation& transformation, const Vector3& axis, Transformation::PlanTurn planTurn);

    Transformation GetTransformation() const { return Transformation::FromAxes(origin, xAxis, yAxis); }

    /// False when the chain cannot reach the target; the points may have moved all the same.
    bool SwingToTarget(BasicPoint pivot, BasicPoint& first, BasicPoint& middle, BasicPoint& last,
                       BasicPoint target);

private:
    void ResetAxes();
    void TurnAxes(const Matrix3x3& rotation);
    bool SolveSwing(const BasicPoint& pivot, BasicPoint& first, BasicPoint& middle, BasicPoint& last,
                    const BasicPoint& target);

    Transformation transformation;
    Vector3 axis;
    Transformation::PlanTurn planTurn;
    Vector3 xAxis;
    Vector3 yAxis;
    BasicPoint origin;
};

}  // namespace Kelvra
