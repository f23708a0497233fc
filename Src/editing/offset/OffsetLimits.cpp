/*
 * Decides how much of a requested offset is applied. The restrictions are bands of space; cut
 * along a line, they give the open intervals in which an offset may not end. LimitOffset picks the
 * treatment: sliding along a bound direction, refusing, or, with no constraint, snapping to the
 * nearest free boundary point. Sliding computes its intervals afresh, while snapping first needs
 * the boundaries marked where other bands cover them, which MarkCoveredBoundaries does for the
 * restrictions added since the last snap.
 */
#include "editing/offset/OffsetLimits.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "host/services/InputService.h"

#include <cmath>

namespace Editing {

using namespace Kelvra;

namespace {

Vector3 DirectionAt(double angle, const Vector3& xAxis = UnitX, const Vector3& yAxis = UnitY)
{
    return xAxis * std::cos(angle) + yAxis * std::sin(angle);
}

/// The axis to which a constraint binds the cursor; nothing for a constraint without one.
std::optional<Vector3> GetConstraintAxis(const InputConstraint& constraint, const Vector3& planeNormal)
{
    switch (constraint.mode) {
    // The cross product lies in the offset plane, at right angles to the named axis: with the
    // normal Z, AcrossX gives X x Z = -Y. It is zero for an axis parallel to the normal, which
    // LimitOffset then refuses.
    case ConstraintMode::AcrossX: return UnitX.Cross(planeNormal);
    case ConstraintMode::AcrossY: return UnitY.Cross(planeNormal);
    case ConstraintMode::AcrossZ: return UnitZ.Cross(planeNormal);
    case ConstraintMode::Parallel:
    case ConstraintMode::Perpendicular: return DirectionAt(ToRadians(constraint.angle));
    case ConstraintMode::Vertical: return UnitZ;
    case ConstraintMode::Bisector: return DirectionAt(constraint.angle);
    case ConstraintMode::RelativeAngle: {
        const auto [xAxis, yAxis] = HostApi::Services().GetCoordinateAxes();
        return DirectionAt(ToRadians(constraint.angle), ToVector(xAxis), ToVector(yAxis));
    }
    default: return std::nullopt;
    }
}

}  // namespace

OffsetLimits::OffsetLimits(const BasicPoint& referencePoint, const Vector3& planeNormal)
    : referencePoint(referencePoint),
      planeNormal(planeNormal.IsUnit() ? planeNormal : planeNormal.Normalized())
{
}

Plane OffsetLimits::GetOffsetPlane() const
{
    return Plane::PlaneThroughPoint(referencePoint, planeNormal);
}

void OffsetLimits::AddRestriction(const OffsetRestriction& restriction)
{
    restrictions.push_back(restriction);
}

Math::OpenIntervalList OffsetLimits::GetForbiddenIntervals(const BasicPoint& point,
                                                           const Vector3& direction) const
{
    Math::OpenIntervalList forbidden;
    for (const OffsetRestriction& restriction : restrictions)
        forbidden = restriction.GetForbiddenInterval(point, direction).MergeInto(forbidden);
    return forbidden;
}

bool OffsetLimits::IsOffsetFree(const Vector3& offset) const
{
    // Dividing by the length makes the interval parameter a distance, so the length itself can be
    // looked up. A zero offset has no direction and counts as free.
    const double length = offset.GetLength();
    return IsZeroWithin(length) || !GetForbiddenIntervals(referencePoint, offset / length).Contains(length);
}

Vector3 OffsetLimits::SlideOffset(const Vector3& offset, const std::optional<Vector3>& direction) const
{
    if (IsZeroWithin(offset.GetLength())) return {};

    const Vector3 slide = direction.value_or(offset.Normalized());
    // Measured from the end of the offset, so 0 is that end. If lengths 3 to 10 are forbidden
    // along an offset of 5, the band is (-2, 5), the nearest bound is -2 and the offset shrinks to
    // 3.
    const auto band = GetForbiddenIntervals(referencePoint + offset, slide).FindContaining(0.0);
    if (!band) return offset;

    const Math::IntervalBound exit = band->NearestBound(0.0);
    return exit.IsFinite() ? offset + slide * exit.value : Vector3();
}

Vector3 OffsetLimits::SnapOffsetToBoundary(const Vector3& offset) const
{
    if (IsZeroWithin(offset.GetLength())) return {};
    if (IsOffsetFree(offset)) return offset;

    // Has to come before the loop, as SnapOutOf reads the cover marks.
    MarkCoveredBoundaries();
    Math::IntervalBound distance = Math::IntervalBound::PlusInfinity();
    BasicPoint nearest;
    for (const OffsetRestriction& restriction : restrictions) {
        // A fresh copy per restriction, since SnapOutOf overwrites it. The distance is shared, so
        // a later boundary wins just by being nearer.
        BasicPoint end = referencePoint + offset;
        if (restriction.SnapOutOf(end, distance)) nearest = end;
    }
    return distance.IsFinite() && !IsZeroWithin(distance.value) ? nearest - referencePoint : Vector3();
}

Vector3 OffsetLimits::LimitOffset(const Vector3& offset) const
{
    if (slideDirection) return SlideOffset(offset, slideDirection);

    const InputService* input = HostApi::GetInputService();
    const InputConstraint constraint = input ? input->GetConstraint() : InputConstraint();
    if (constraint.mode == ConstraintMode::None) return SnapOffsetToBoundary(offset);

    const std::optional<Vector3> axis = GetConstraintAxis(constraint, planeNormal);
    // Without an axis there is no direction to slide in, so a forbidden offset is refused, not
    // shortened.
    if (!axis) return IsOffsetFree(offset) ? offset : Vector3();

    const bool liesInPlane = IsPositiveWithin(axis->GetLength()) && axis->IsPerpendicular(planeNormal);
    return liesInPlane ? SlideOffset(offset, axis->Normalized()) : Vector3();
}

void OffsetLimits::MarkCoveredBoundaries() const
{
    // Resumes after the restrictions already compared. With two compared and a third added, the
    // new one is matched with both, in both directions, and the old pair is left alone.
    for (; comparedCount < restrictions.size(); ++comparedCount) {
        OffsetRestriction& added = restrictions[comparedCount];
        for (std::size_t earlier = 0; earlier < comparedCount; ++earlier) {
            restrictions[earlier].MarkCoveredBy(added);
            added.MarkCoveredBy(restrictions[earlier]);
        }
    }
}

}  // namespace Editing
