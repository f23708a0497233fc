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

/// The step of that length which climbs by `rise` along a heading. The length grows to the rise if need be.
Vector3 SlopedStep(double length, double rise, const Vector3& heading)
{
    length = std::max(length, std::abs(rise));
    return heading.InPlan().Normalized() * std::sqrt(length * length - rise * rise) + UnitZ * rise;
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
    if (NeedsDefaultDirection())
        current = node + GetDefaultStep(distance);
    else if (settings.GetConstructionMethod() == ConstructionMethod::ConstantElevation)
        current = node + SlopedStep(distance, drawn.z, drawn);
    else
        current = node + drawn.Normalized() * distance;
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
    return drawn.IsZero() || (level && drawn.IsZeroInPlan()) ||
           HostApi::Services().GetCurrentSnap().IsValid();
}

Vector3 DistanceItemCompute::GetDefaultStep(double distance) const
{
    if (!segments.HasSegments()) return UnitX * distance;

    const SectionBox& last = segments.LastSegment()->GetClickedFrame();
    const Vector3 onward = last.GetVector().Normalized();
    switch (settings.GetConstructionMethod()) {
    case ConstructionMethod::ConstantElevation:
        if (onward.IsZeroInPlan()) return UnitOrX(last.GetEnd(Anchor::Bottom) - last.GetEnd()) * distance;
        return SlopedStep(distance, current.z - last.GetEnd(settings.GetAlignment()).z, onward);
    case ConstructionMethod::ConstantSlope:
        if (onward.IsZeroInPlan()) return UnitX * distance;
        return (onward.InPlan().Normalized() + UnitZ * std::tan(settings.GetSlope())).Normalized() * distance;
    case ConstructionMethod::PerpendicularPlane:
        return (last.GetEnd(Anchor::Top) - last.GetEnd()).Normalized() * distance;
    default: return UnitOrX(onward) * distance;
    }
}

}  // namespace Routing
