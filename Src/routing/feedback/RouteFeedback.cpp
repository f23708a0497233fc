/*
 * Draws the outline of each segment taken and keeps it on screen, counting what it kept so that it
 * can be dropped again, latest first. PushSegment goes through the virtual DrawFrame, so the floor
 * plan changes only the shape and shares the counting.
 */
#include "routing/feedback/RouteFeedback.h"

#include "routing/CurrentRoutingData.h"
#include "routing/feedback/BoxOutline.h"
#include "routing/path/SectionBox.h"

namespace Routing {

void Feedback3D::PushSegment(const SectionBox& frame)
{
    drawContext.KeepDrawing([&] { DrawFrame(frame); });
    ++keptCount;
}

void Feedback3D::PopSegment()
{
    // Stops this object from dropping more drawings than it kept.
    if (keptCount == 0) return;

    drawContext.DropLastKeptDrawing();
    --keptCount;
}

void Feedback3D::ClearSegments()
{
    while (keptCount > 0) PopSegment();
}

void Feedback3D::DrawFrame(const SectionBox& frame) const
{
    for (const Utility::Sector3D& edge : GetBoxOutline(frame)) drawContext.DrawLine(edge.begin, edge.end);
}

void FeedbackFloorPlan::DrawFrame(const SectionBox& frame) const
{
    // The row of the alignment sets the height; columns 0 and 2 are the two sides.
    const int row = Anchor::Row(routingData.GetAlignment());
    const int left = Anchor::At(row, 0);
    const int right = Anchor::At(row, 2);
    drawContext.DrawLine(frame.GetStart(left), frame.GetEnd(left));
    drawContext.DrawLine(frame.GetEnd(right), frame.GetStart(right));
    drawContext.DrawLine(frame.GetStart(right), frame.GetStart(left));
    drawContext.DrawLine(frame.GetEnd(right), frame.GetEnd(left));
}

}  // namespace Routing
