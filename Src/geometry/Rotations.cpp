/*
 * Turns points about coordinate axes, a vertical through a pivot, or a level axis. The plan turn
 * is the basic step: it measures two azimuths and applies their difference about the pivot. The
 * tilt reuses it by moving the chain into a frame whose z is the level axis, then moving the
 * result back. Both chain functions change leader and follower in place and leave them alone when
 * the leader already points at the target.
 */
#include "geometry/Rotations.h"

#include "geometry/Transformation.h"

namespace Kelvra {

Vector3 AxisRotation::Apply(const Vector3& v) const
{
    switch (axis) {
    case Axis::X: return {v.x, v.y * cosine - v.z * sine, v.z * cosine + v.y * sine};
    case Axis::Y: return {v.x * cosine - v.z * sine, v.y, v.z * cosine + v.x * sine};
    case Axis::Z: return {v.x * cosine - v.y * sine, v.y * cosine + v.x * sine, v.z};
    }
    return v;
}

void PivotRotation::RotateBetweenLines(const InfiniteLine& from, const InfiniteLine& to)
{
    // Points multiply from the left as rows, so the factors act in reading order: pivot to the
    // origin, turn, and back. Swapping them would turn about another point.
    matrix = Matrix4x4::Translation(-pivot.AsVector()) *
             Matrix4x4::RotationZ(to.GetAzimuth() - from.GetAzimuth()) *
             Matrix4x4::Translation(pivot.AsVector());
}

Quadrant QuadrantInYZ(const Vector3& direction)
{
    const bool below = IsNegativeWithin(direction.z);
    if (IsNegativeWithin(direction.y)) return below ? Quadrant::Third : Quadrant::Second;
    return below ? Quadrant::Fourth : Quadrant::First;
}

void RotateChainInPlan(const BasicPoint& pivot, BasicPoint& leader, BasicPoint& follower,
                       const BasicPoint& target)
{
    const Vector3 from = leader - pivot;
    const Vector3 to = target - pivot;
    if (from.IsZero() || to.IsZero() || to.IsCodirectional(from)) return;

    PivotRotation rotation(pivot);
    rotation.RotateBetweenLines(InfiniteLine::InfiniteLineAlong(pivot, from),
                                InfiniteLine::InfiniteLineAlong(pivot, to));
    leader = rotation.Apply(leader);
    follower = rotation.Apply(follower);
}

void TiltChainTowards(const BasicPoint& pivot, BasicPoint& leader, BasicPoint& follower,
                      const BasicPoint& target)
{
    if ((leader - pivot).IsCodirectional(target - pivot)) return;

    const Vector3 normal = (follower - pivot).Cross(leader - pivot);
    // A level normal of the chain's plane serves as the axis itself; otherwise the follower's plan
    // direction does. With the leader along x and the follower along y, the axis is y and the
    // follower stays put.
    const Vector3 levelAxis = (IsZeroWithin(normal.z) ? normal : (follower - pivot).InPlan()).Normalized();

    // In this frame the level axis is z, so the tilt is a turn in plan.
    const Transformation frame = Transformation::FromAxes(pivot, UnitZ.Cross(levelAxis), UnitZ);
    BasicPoint localLeader = frame.ToLocal(leader);
    BasicPoint localFollower = frame.ToLocal(follower);
    // The pivot is this frame's origin, hence the empty point. Only the angle about the axis is
    // matched; the target's offset along it plays no part.
    RotateChainInPlan({}, localLeader, localFollower, frame.ToLocal(target));
    leader = frame.ToGlobal(localLeader);
    follower = frame.ToGlobal(localFollower);
}

}  // namespace Kelvra
