/*
 * Previews an offset by performing it in the engine for the tracked point. DrawTracking keeps the
 * end that was really reached, and Draw uses it for its line from the reference point. The project
 * stays untouched, since the engine works on copies until it commits.
 */
#include "editing/offset/OffsetActionDrawer.h"

#include "editing/offset/MoveInlineActionTracker.h"
#include "editing/offset/OffsetEngine.h"
#include "utility/DatabaseContext.h"

namespace Editing {

namespace {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

constexpr FeedbackDrawer::Pen LimitPen = 5;

}  // namespace

OffsetActionDrawer::OffsetActionDrawer(OffsetEngine& engine, MoveInlineActionTracker* tracker)
    : engine(engine),
      tracker(tracker),
      verticalMode(Utility::Is3DDatabase() && Kelvra::IsZeroWithin(engine.GetPlaneNormal().z))
{
}

void OffsetActionDrawer::Draw(const BasicPoint&, const BasicPoint&)
{
    if (achievedEnd) DrawLine(engine.GetReferencePoint(), *achievedEnd);
}

void OffsetActionDrawer::DrawTracking(const BasicPoint& start, const BasicPoint& current)
{
    // Cleared before the checks, so that an unusable point leaves no old end for Draw to show.
    achievedEnd.reset();
    const BasicPoint& origin = engine.GetReferencePoint();
    const Vector3 requested = current - start;
    if (!start.IsCoincident(origin) || start.IsCoincident(current) ||
        !requested.IsPerpendicular(engine.GetPlaneNormal()))
        return;

    const Vector3 achieved = engine.PerformAction(requested);
    if (tracker) tracker->Update(achieved);
    engine.DrawFeedback();
    // Must be set before DrawLimitLines, which dereferences it. If 5 is requested and 3 achieved,
    // the limit line runs from 3 to 5.
    achievedEnd = origin + achieved;
    DrawLimitLines(origin + requested);
}

void OffsetActionDrawer::DrawLimitLines(const BasicPoint& requestedEnd) const
{
    FeedbackDrawer& drawer = feedback.GetDrawer();
    const FeedbackDrawer::Pen formerPen = drawer.GetPen();
    drawer.SetPen(LimitPen);
    if (verticalMode) DrawLine(cursor, requestedEnd);
    DrawLine(*achievedEnd, requestedEnd);
    drawer.SetPen(formerPen);
}

}  // namespace Editing
