#pragma once

#include "geometry/InfiniteLine.h"
#include "geometry/Matrix4x4.h"

namespace Kelvra {

enum class Axis { X = 0, Y = 1, Z = 2 };

/// A turn about a coordinate axis: y to z about X, x to z about Y (against the right-hand rule), x to y about
/// Z.
class AxisRotation {
public:
    AxisRotation(Axis axis, double angle) : axis(axis), sine(std::sin(angle)), cosine(std::cos(angle)) {}

    [[nodiscard]] Vector3 Apply(const Vector3& v) const;
    [[nodiscard]] BasicPoint Apply(const BasicPoint& p) const { return ToPoint(Apply(p.AsVector())); }

private:
    Axis axis;
    double sine;
    double cosine;
};

/// A turn in plan about the vertical through a pivot.
class PivotRotation {
public:
    explicit PivotRotation(const BasicPoint& pivot) : pivot(pivot) {}

    /// Becomes the turn that gives the first line the azimuth of the second.
    void RotateBetweenLines(const InfiniteLine& from, const InfiniteLine& to);
    [[nodiscard]] BasicPoint Apply(const BasicPoint& p) const { return matrix.Apply(p); }

private:
    BasicPoint pivot;
    Matrix4x4 matrix = Matrix4x4::Identity();
};

/// Counted from +y towards +z. A component within the tolerance of zero counts as positive.
enum class Quadrant { First = 0, Second = 1, Third = 2, Fourth = 3 };
Quadrant QuadrantInYZ(const Vector3& direction);

/// Turns the leader, and the follower with it, about the vertical through the pivot to the target's azimuth.
void RotateChainInPlan(const BasicPoint& pivot, BasicPoint& leader, BasicPoint& follower,
                       const BasicPoint& target);

/// Turns the leader, and the follower with it, towards the target about a level axis through the pivot.
void TiltChainTowards(const BasicPoint& pivot, BasicPoint& leader, BasicPoint& follower,
                      const BasicPoint& target);

}  // namespace Kelvra
