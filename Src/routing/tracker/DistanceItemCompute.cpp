/*
 * Converts between the end of the drawn segment and its length. SetPoints must come first: it
 * stores the node and the cursor point that the other methods work on. ApplyDistance then picks a
 * direction, either that of the drawn segment or a default that carries on from the last one, and
 * moves the stored point along it, after which GetTargetPoint gives the place for the cursor.
 */
#include "routing/tracker/DistanceItemCompute.h"

#include "host/HostApi.h"
#include "host/elements/NeigData.h"
#include "host/services/HostServices.h"
#include "routing/CurrentRoutingData.h"
#include "routing/path/RouteSegments.h"

#include <algorithm>
#include <cmath>

namespace Routing {

namespace {

using Kelvra::UnitX;
using Kelvra::UnitZ;
using Kelvra::Vector3;

/// The unit direction that climbs by `rise` over `length` along a heading, or zero without a heading.
/// The caller makes sure that the rise is no longer than the length.
Vector3 SlopedDirection(double length, double rise, const Vector3& heading)
{
    const Vector3 plan = heading.InPlan();
    if (plan.IsZero()) return {};
    // The plan part comes from Pythagoras: length 5 and rise 3 leave 4 in plan, which gives 0.8
    // along the heading and 0.6 up.
    return (plan.Normalized() * std::sqrt(length * length - rise * rise) + UnitZ * rise).Normalized();
}

/// A segment that keeps its rise is never shorter than the rise.
double AtLeastRise(double length, double rise)
{
    return std::max(length, std::abs(rise));
}

Vector3 UnitOrX(const Vector3& direction)
{
    return direction.IsZero() ? UnitX : direction.Normalized();
}

}  // namespace

void DistanceItemCompute::SetPoints(const Kelvra::BasicPoint& previousNode,
                                    const Kelvra::BasicPoint& currentPoint)
{
    node = previousNode;
    current = currentPoint;
}

void DistanceItemCompute::ApplyDistance(double distance)
{
    const Vector3 drawn = current - node;
    Vector3 direction;
    if (NeedsDefaultDirection()) {
        direction = GetDefaultDirection(distance);
    } else if (settings.GetConstructionMethod() == ConstructionMethod::ConstantElevation) {
        // With a rise of 3, a typed length of 2 becomes 3, which keeps the square root in
        // SlopedDirection from getting a negative argument.
        distance = AtLeastRise(distance, drawn.z);
        direction = SlopedDirection(distance, drawn.z, drawn);
    } else {
        direction = drawn.Normalized();
    }
    current = node + direction * distance;
}

Kelvra::BasicPoint DistanceItemCompute::GetTargetPoint() const
{
    const bool sloped = settings.GetConstructionMethod() == ConstructionMethod::ConstantSlope;
    return {current.x, current.y, sloped ? node.z : current.z};
}

bool DistanceItemCompute::NeedsDefaultDirection() const
{
    const Vector3 drawn = current - node;
    const bool level = settings.GetConstructionMethod() == ConstructionMethod::ConstantElevation;
    // A valid snap discards the drawn direction even when that is usable.
    return drawn.IsZero() || (level && drawn.IsZeroInPlan()) ||
           HostApi::Services().GetCurrentSnap().IsValid();
}

Vector3 DistanceItemCompute::GetDefaultDirection(double& distance) const
{
    if (!segments.HasSegments()) return UnitX;

    const SectionBox& last = segments.LastSegment()->GetClickedFrame();
    const Vector3 onward = last.GetVector().Normalized();
    switch (settings.GetConstructionMethod()) {
    case ConstructionMethod::ConstantElevation: {
        // After a vertical segment there is no heading in plan, so the new one leaves towards the
        // bottom side of the last frame.
        if (onward.IsZeroInPlan()) return UnitOrX(last.GetEnd(Anchor::Bottom) - last.GetEnd());
        const double rise = current.z - last.GetEnd(settings.GetAlignment()).z;
        distance = AtLeastRise(distance, rise);
        return SlopedDirection(distance, rise, onward);
    }
    case ConstructionMethod::ConstantSlope:
        if (onward.IsZeroInPlan()) return UnitX;
        // The tangent is the rise per unit in plan: a tangent of 0.75 gives a direction of 0.8
        // onward and 0.6 up.
        return (onward.InPlan().Normalized() + UnitZ * std::tan(settings.GetSlope())).Normalized();
    case ConstructionMethod::PerpendicularPlane:
        return (last.GetEnd(Anchor::Top) - last.GetEnd()).Normalized();
    default: return UnitOrX(onward);
    }
}

}  // namespace Routing
