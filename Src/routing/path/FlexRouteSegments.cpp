/*
 * Keeps the curve's control points in step with the base class's segments: each appended segment
 * adds one point, and removing it takes one away. The borrowed tail is kept apart and dropped
 * whenever a point is added or removed.
 */
#include "routing/path/FlexRouteSegments.h"

#include <utility>

namespace Routing {

using Kelvra::BasicPoint;

void FlexRouteSegments::SetStartPoint(const BasicPoint& point)
{
    RouteSegments::SetStartPoint(point);
    // Setting the start again moves the first point instead of adding another.
    if (controlPoints.empty())
        AppendPoint(point);
    else
        controlPoints.front() = point;
}

void FlexRouteSegments::Append(std::unique_ptr<Segment> segment, int alignment)
{
    RouteSegments::Append(std::move(segment), alignment);
    // The base must append first, so that `LastSegment` is the new one.
    AppendPoint(LastSegment()->GetClickedFrame().GetEnd());
}

bool FlexRouteSegments::ExtendLastSegment(SectionBox& frame, const SectionDescriptor& section, int alignment)
{
    AddSegment(frame, section, alignment);
    return false;
}

std::unique_ptr<Segment> FlexRouteSegments::RemoveLast()
{
    if (!CanRemoveLast()) return nullptr;
    CutTail();
    controlPoints.pop_back();
    return RouteSegments::RemoveLast();
}

BasicPoint FlexRouteSegments::GetCurrentNode(int alignment) const
{
    return controlPoints.empty() ? RouteSegments::GetCurrentNode(alignment) : controlPoints.back();
}

void FlexRouteSegments::SetInitialPoints(const Points& points)
{
    if (controlPoints.size() > 1) return;
    CutTail();
    // The whole list is replaced, including a start point set earlier.
    controlPoints = points;
}

FlexRouteSegments::Points FlexRouteSegments::GetCurvePoints() const
{
    Points points = controlPoints;
    points.insert(points.end(), tail.begin(), tail.end());
    return points;
}

void FlexRouteSegments::AppendPoint(const BasicPoint& point)
{
    CutTail();
    controlPoints.push_back(point);
}

}  // namespace Routing
