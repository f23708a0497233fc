/*
 * Turns a typed angle into a point for the route's next node, and measures the angle of the leg
 * being drawn. Both work from the last node and the cursor, which must be set first, and from the
 * last segment's direction. The construction method decides the plane in which the angle turns and
 * whether one can be entered. Applying an angle moves the stored cursor point.
 */
#include "routing/tracker/AngleItemCompute.h"

#include "geometry/InfiniteLine.h"
#include "routing/CurrentRoutingData.h"
#include "routing/path/RouteSegments.h"

#include <algorithm>
#include <cmath>

namespace Routing {

namespace {

using Kelvra::Transformation;
using Kelvra::UnitX;
using Kelvra::UnitY;
using Kelvra::UnitZ;
using Kelvra::Vector3;
using enum ConstructionMethod;

/// The filters take a few moves to settle on a new elevation or method.
constexpr int MovesPerRefresh = 3;

}  // namespace

void AngleItemCompute::SetPoints(const Kelvra::BasicPoint& previousNode,
                                 const Kelvra::BasicPoint& currentPoint)
{
    node = previousNode;
    current = currentPoint;
    // Once the armed refreshes are used up, moves update the points but leave the availability
    // alone until it is armed again.
    if (refreshesLeft == 0) return;

    --refreshesLeft;
    UpdateAvailability();
}

void AngleItemCompute::ArmRefresh()
{
    refreshesLeft = MovesPerRefresh;
}

void AngleItemCompute::UpdateAvailability()
{
    const ConstructionMethod method = settings.GetConstructionMethod();
    // Every level leg makes 90 degrees with a riser, so there is no angle to choose there.
    angleEnabled = method != PerpendicularPlane && method != VerticalRise &&
                   !(IsLevelAtConstantElevation() && FollowsRiser());
}

bool AngleItemCompute::IsLevelAtConstantElevation() const
{
    return settings.GetConstructionMethod() == ConstantElevation && Kelvra::IsEqualWithin(node.z, current.z);
}

bool AngleItemCompute::FollowsRiser() const
{
    return segments.HasSegments() && segments.LastSegment()->IsVertical();
}

double AngleItemCompute::GetAngle() const
{
    const Vector3 reference =
        segments.HasSegments() ? segments.LastSegment()->GetClickedFrame().GetVector() : UnitX;
    const Vector3 drawn = current - node;
    return reference.AngleTo(drawn.IsZero() ? UnitX : drawn);
}

std::pair<Vector3, Vector3> AngleItemCompute::GetReferenceAxes() const
{
    const ConstructionMethod method = settings.GetConstructionMethod();
    const bool level = IsLevelAtConstantElevation();
    if (!segments.HasSegments()) return {UnitX, method == ConstantElevation && !level ? UnitZ : UnitY};

    const SectionBox& last = segments.LastSegment()->GetClickedFrame();
    const Vector3 onward = last.GetVector();
    const Vector3 up = last.GetEnd(Anchor::Top) - last.GetEnd();
    const Vector3 left = last.GetEnd(Anchor::Left) - last.GetEnd();
    // UnitZ crossed with the direction in plan points to its left: for a leg along X it gives Y.
    if (level)
        return FollowsRiser() ? std::pair{onward, up.Cross(onward)}
                              : std::pair{onward.InPlan(), UnitZ.Cross(onward)};
    if (method == ConstantElevation || (method == HeightPlane && !up.IsZero())) return {onward, up};
    if (method == WidthPlane && !left.IsZero()) return {onward, left};
    return {UnitX, UnitY};
}

Transformation AngleItemCompute::GetReferenceFrame() const
{
    const auto [xAxis, yAxis] = GetReferenceAxes();
    const Vector3 side = yAxis.Normalized();
    // The side axis flips towards the cursor, so a typed angle needs no sign; a cursor on the line
    // itself keeps the default side.
    const bool cursorOnOtherSide = (current - node).Dot(side) < -Kelvra::Tolerance;
    return Transformation::FromAxes(node, xAxis.Normalized(), cursorOnOtherSide ? -side : side);
}

std::optional<Vector3> AngleItemCompute::GetDirectionForAngle(double angle) const
{
    const ConstructionMethod method = settings.GetConstructionMethod();
    const bool level = IsLevelAtConstantElevation();
    if (method == PerpendicularPlane || method == ConstantSlope || (level && FollowsRiser()))
        return std::nullopt;

    const Transformation frame = GetReferenceFrame();
    if (level && segments.HasSegments()) {
        // The typed angle is one in space, so after a sloped segment it differs from the turn in plan.
        const Vector3 onward = segments.LastSegment()->GetClickedFrame().GetVector();
        // For a segment rising at 30 degrees, a typed 60 gives 0.5 / 0.866 = 0.577, a plan turn of
        // about 54.7 degrees. A typed 20 would give 1.085, so the clamp makes it 1 and the leg
        // goes straight on.
        if (!Kelvra::IsEqualWithin(onward.z, 0.0))
            angle = std::acos(
                std::clamp(std::cos(angle) / frame.VectorToLocal(onward.Normalized()).x, -1.0, 1.0));
    }
    return frame.VectorToGlobal({std::cos(angle), std::sin(angle), 0.0});
}

bool AngleItemCompute::ApplyAngle(double angle)
{
    const std::optional<Vector3> direction = GetDirectionForAngle(angle);
    if (!direction) return false;

    if (settings.GetConstructionMethod() != ConstantElevation || IsLevelAtConstantElevation()) {
        current = node + *direction * node.DistanceTo(current);
        return true;
    }

    // The length follows from the height: 3 up at a slope of 30 degrees needs a leg of 6. A point
    // behind the node is refused and the cursor stays put.
    const auto atElevation = Kelvra::InfiniteLine::InfiniteLineAlong(node, *direction).PointAtZ(current.z);
    if (!atElevation || (*atElevation - node).Dot(*direction) <= 0.0) return false;
    current = *atElevation;
    return true;
}

}  // namespace Routing
