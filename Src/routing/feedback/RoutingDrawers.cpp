/*
 * Draws the rubber band by computing the section frame from start to cursor with the current
 * section and alignment, so a change of either shows at the next draw.
 */
#include "routing/feedback/RoutingDrawers.h"

#include "routing/CurrentRoutingData.h"
#include "routing/feedback/BoxOutline.h"
#include "routing/path/RouteSegments.h"
#include "routing/path/SectionBox.h"

namespace Routing {

using Kelvra::BasicPoint;

void RoutingDrawerFloorPlan::Draw(const BasicPoint& start, const BasicPoint& current)
{
    drawContext.DrawLine(start, current);
}

void RoutingDrawerFloorPlan::DrawTracking(const BasicPoint& start, const BasicPoint& current)
{
    // Equal points give the segment no direction to build a frame on.
    if (ArePointsEqual(start, current)) return;

    outline.DrawFrame(
        ComputeSectionFrame(start, current, routingData.GetSection(), routingData.GetAlignment()));
}

void RoutingDrawer3D::DrawTracking(const BasicPoint& start, const BasicPoint& current)
{
    if (ArePointsEqual(start, current)) return;

    const SectionBox frame = ComputeSectionFrameWithAzimuth(
        start, current, segments.LastAzimuth(), routingData.GetSection(), routingData.GetAlignment());
    // The whole outline goes in at once, because which edges are hidden depends on the other edges
    // of the box.
    for (const Utility::Sector3D& edge : Utility::RemoveHiddenLines(GetBoxOutline(frame)))
        drawContext.DrawLine(edge.begin, edge.end);
}

}  // namespace Routing
