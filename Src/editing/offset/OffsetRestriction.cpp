/*
 * Turns the forbidden range of a quantity into a band between two parallel boundaries, and finds
 * where a line crosses it and how a point gets out of it. The constructor fixes the near boundary,
 * the direction across and the width, which is infinite for a range bounded on one side.
 * MarkCoveredBy has to run for the other bands before SnapOutOf, or the point may be moved into
 * one of them.
 */
#include "editing/offset/OffsetRestriction.h"

#include "editing/offset/OffsetLimits.h"
#include "geometry/Tolerance.h"

#include <cmath>

namespace Editing {

using namespace Kelvra;
using Math::IntervalBound;
using Math::OpenInterval;

OffsetRestriction::OffsetRestriction(const OffsetLimits& limits, double value, const Vector3& rate,
                                     const IntervalBound& lower, const IntervalBound& upper)
{
    if (!lower.IsFinite() && !upper.IsFinite()) return;

    // A range that is unbounded below is mirrored, so that the near boundary is always finite.
    const bool mirrored = !lower.IsFinite();
    const Vector3 growth = mirrored ? -rate : rate;
    const double depthInBand = mirrored ? upper.value - value : value - lower.value;
    // The rate must not be zero. For value 5, rate (2, 0, 0) and range (3, 11), depthInBand is 2
    // and inverseSquare 0.25: the near boundary lies at -1 along X from the reference point, and
    // the width is 8 * 0.5 = 4.
    const double inverseSquare = 1.0 / growth.Dot(growth);

    bandDirection = growth * std::sqrt(inverseSquare);
    width = mirrored || !upper.IsFinite()
                ? IntervalBound::PlusInfinity()
                : IntervalBound{(upper.value - lower.value) * std::sqrt(inverseSquare)};
    basePoint = limits.GetReferencePoint() - growth * (depthInBand * inverseSquare);
    lineDirection = limits.GetPlaneNormal().Cross(bandDirection);
}

OpenInterval OffsetRestriction::GetForbiddenInterval(const BasicPoint& point, const Vector3& direction) const
{
    const double depth = (point - basePoint).Dot(bandDirection);
    const double slope = direction.Dot(bandDirection);
    // Along a line parallel to the boundaries the depth stays the same, so the line is forbidden
    // as a whole or not at all.
    if (IsZeroWithin(slope)) {
        if (IsPositiveWithin(depth) && IntervalBound::IsLess({depth}, width))
            return {IntervalBound::MinusInfinity(), IntervalBound::PlusInfinity()};
        return {};
    }

    // The depth at t is depth + slope * t. With depth 1 and width 4, slope 1 gives (-1, 3) and
    // slope -1 gives (-3, 1), which is why the bounds are put in order at the end.
    const IntervalBound atNear{-depth / slope};
    IntervalBound atFar = slope > 0.0 ? IntervalBound::PlusInfinity() : IntervalBound::MinusInfinity();
    if (width.IsFinite()) atFar = {(width.value - depth) / slope};
    return IntervalBound::IsLess(atFar, atNear) ? OpenInterval{atFar, atNear} : OpenInterval{atNear, atFar};
}

void OffsetRestriction::MarkCoveredBy(const OffsetRestriction& other)
{
    if (&other == this) return;
    // Measured from the same origin and in the same direction as in ProjectToBoundary, which looks
    // its own parameter up in these lists.
    nearCovered = other.GetForbiddenInterval(basePoint, lineDirection).MergeInto(nearCovered);
    if (width.IsFinite())
        farCovered =
            other.GetForbiddenInterval(GetBoundaryPoint(Side::Far), lineDirection).MergeInto(farCovered);
}

std::optional<BasicPoint> OffsetRestriction::ProjectToBoundary(Side side, const BasicPoint& point) const
{
    const BasicPoint origin = GetBoundaryPoint(side);
    IntervalBound along{(point - origin).Dot(lineDirection)};
    if (const auto cover = (side == Side::Near ? nearCovered : farCovered).FindContaining(along.value))
        along = cover->NearestBound(along.value);
    if (!along.IsFinite()) return std::nullopt;
    return origin + lineDirection * along.value;
}

bool OffsetRestriction::SnapOutOf(BasicPoint& point, IntervalBound& limit) const
{
    const double depth = (point - basePoint).Dot(bandDirection);
    std::optional<BasicPoint> best;
    // The perpendicular distance is the least that a move to this boundary can cost, so one that
    // cannot beat the limit is not projected onto. The point need not lie in this band: the
    // nearest way out of another band may end on this boundary.
    if (IntervalBound::IsLess({std::abs(depth)}, limit)) best = ProjectToBoundary(Side::Near, point);
    if (width.IsFinite() && IntervalBound::IsLess({std::abs(width.value - depth)}, limit)) {
        const std::optional<BasicPoint> onFar = ProjectToBoundary(Side::Far, point);
        if (onFar && (!best || point.DistanceTo(*onFar) < point.DistanceTo(*best))) best = onFar;
    }
    // Compared again with the real distance, as stepping aside from a cover lengthens the move.
    if (!best || !IntervalBound::IsLess({point.DistanceTo(*best)}, limit)) return false;

    limit = {point.DistanceTo(*best)};
    point = *best;
    return true;
}

BasicPoint OffsetRestriction::GetBoundaryPoint(Side side) const
{
    return side == Side::Near ? basePoint : basePoint + bandDirection * width.value;
}

}  // namespace Editing
