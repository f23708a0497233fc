#include "routing/filters/MethodFilters.h"

#include "geometry/InfiniteLine.h"
#include "routing/planes/SegmentPlaneCheck.h"
#include "routing/run/PlacementContext.h"
#include "routing/run/RoutingLoopContext.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/input/UserInteractor.h"

#include <cmath>

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::InfiniteLine;

void PitchFilter::Filter(BasicPoint& previous, BasicPoint& point)
{
    const CurrentRoutingData& routingData = context.placement->routingData;
    if (routingData.GetConstructionMethod() != ConstructionMethod::ConstantSlope) return;

    // Without a slope the node stays where the input put it, on the height of what the cursor rests on, so
    // that the leg can reach it. A slope is measured from the node, not from that height, or the leg would
    // not keep it.
    const double slope = routingData.GetSlope();
    if (slope == 0) return;
    point.z = previous.z + std::tan(slope) * previous.PlanDistanceTo(point);
    if (Kelvra::IsUsableCoordinate(point.z)) return;

    // A nearly vertical slope is followed to the edge of the model's space, as long as its direction is
    // known.
    constexpr double HighestMeaningful = 1e10;
    if (std::abs(point.z) < HighestMeaningful)
        point = InfiniteLine::InfiniteLineThroughPoints(previous, point)
                    .PointAtZ(std::copysign(Kelvra::LargestUsableCoordinate, point.z))
                    .value_or(previous);
    else
        point = previous;
}

void VerticalRiseFilter::Filter(BasicPoint& previous, BasicPoint& point)
{
    CurrentRoutingData& routingData = context.placement->routingData;
    if (routingData.GetConstructionMethod() != ConstructionMethod::VerticalRise) return;

    point = {previous.x, previous.y, context.interactor->GetPoints().raw.z};
    routingData.SetLoopElevation(point.z);
}

void UpdateFilter::Filter(BasicPoint& previous, BasicPoint& point)
{
    CurrentRoutingData& routingData = context.placement->routingData;
    const Kelvra::Vector3 step = point - previous;
    if (routingData.GetConstructionMethod() == ConstructionMethod::ConstantSlope)
        routingData.SetLoopStoryElevation(context.placement->storyInfo.ToStoryRelative(point.z));
    else if (routingData.GetConstructionMethod() == ConstructionMethod::ConstantElevation &&
             !step.IsZeroInPlan())
        routingData.SetSlope(InfiniteLine::InfiniteLineAlong(previous, step).GetElevation());

    if (!step.IsZero() && !SegmentPlaneCheck(context).IsInterpretable(previous, point))
        context.prompt->UpdateMessage(UI::RoutingMessage::InvalidInputPlane);
}

}  // namespace Routing
