#include "routing/filters/CorrectionFilter.h"

#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/planes/InputCS.h"
#include "routing/run/PlacementContext.h"
#include "routing/run/RoutingLoopContext.h"
#include "topology/Port.h"
#include "utility/input/SnapQueries.h"

#include <utility>

namespace Routing {

using Kelvra::BasicPoint;

/// The free port under the cursor or, failing that, the rigid segment.
struct CorrectionFilter::CursorPick {
    explicit CursorPick(const BasicPoint& point)
    {
        const auto [ports, segments] =
            Utility::CollectConstPortsAtPoint(point, Utility::PortChoice::UnconnectedOnly);
        if (!ports.empty())
            port = ports.front();
        else if (!segments.empty())
            segment = segments.front();
    }

    Utility::ConstPortRef port;
    Utility::ConstRigidSegmentRef segment;
};

CorrectionFilter::CorrectionFilter(const RoutingLoopContext& context, const Utility::ConstPortRef& startPort)
    : context(context), startPort(startPort), inFloorPlan(Utility::IsFloorPlanDatabase())
{
}

void CorrectionFilter::Filter(BasicPoint& /*previous*/, BasicPoint& point)
{
    CurrentRoutingData& routingData = context.placement->routingData;
    const CursorPick pick(point);

    placedOnElement = false;
    if (inFloorPlan || routingData.GetConstructionMethod() == ConstructionMethod::ConstantElevation) {
        const std::optional<double> height = FindElementHeight(pick, point);
        placedOnElement = height.has_value();
        point.z = height.value_or(context.inputCS->GetOrigin().z);
        routingData.SetLoopElevation(point.z);
    }
    SwitchAlignment(pick);
}

std::optional<double> CorrectionFilter::FindElementHeight(const CursorPick& pick,
                                                          const BasicPoint& point) const
{
    // Outside the plan the host has put a snapped point at its true height already.
    if (!inFloorPlan)
        return HostApi::Services().GetCurrentSnap().IsValid() ? std::optional(point.z) : std::nullopt;

    if (pick.port && pick.port != startPort) return pick.port->GetPosition().z;
    if (pick.segment) {
        const Kelvra::BasicLine axis = pick.segment->GetAxis();
        if (axis.ClassifyPointInPlan(point)) return axis.GetElevationAt(point.x, point.y);
    }
    return std::nullopt;
}

void CorrectionFilter::SwitchAlignment(const CursorPick& pick)
{
    CurrentRoutingData& routingData = context.placement->routingData;
    if (!pick.port && !pick.segment) {
        // While the route must keep to the centre, as on top of a riser, the saved alignment is given up: a
        // leg at it would not meet the centre line.
        const std::optional<int> saved = std::exchange(savedAlignment, std::nullopt);
        if (saved && routingData.GetFlag(CurrentRoutingDataFields::AlignmentEnabled))
            routingData.SetAlignment(*saved);
        return;
    }

    const bool onStartPort = pick.port && pick.port == startPort;
    if (onStartPort || savedAlignment || routingData.GetAlignment() == CentreAlignment) return;
    savedAlignment = routingData.GetAlignment();
    routingData.SetAlignment(CentreAlignment);
}

}  // namespace Routing
