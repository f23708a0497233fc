/*
 * Checks whether the centre line of the new segment meets that of the last one, and moves the
 * segment if it does not. Filter first lets Applies sort out the cases that need no help, then
 * compares the two axes, and only then calls BringCentreLinesTogether, which may change both
 * points. If that fails, the message is shown and the point falls back onto the previous one. The
 * other exits past the first check clear the message.
 */
#include "routing/filters/AlignmentFilter.h"

#include "geometry/Matrix3x3.h"
#include "routing/filters/AngleTests.h"
#include "routing/path/RouteSegments.h"
#include "routing/run/PlacementContext.h"
#include "routing/run/RoutingLoopContext.h"
#include "ui/common/StatusBarPrompt.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Routing {

using Kelvra::BasicLine;
using Kelvra::BasicPoint;
using Kelvra::Vector3;

namespace {

constexpr UI::RoutingMessage Refusal = UI::RoutingMessage::AlignmentProhibitsSegment;

/// Where the previous and the new centre line pass above each other.
struct Crossing {
    BasicPoint onPrevious;
    BasicPoint onNew;
};

std::optional<Crossing> FindCrossingHeights(const BasicLine& previousAxis, const BasicLine& newAxis)
{
    // Parallel lines have no single crossing in plan to compare heights at.
    if (previousAxis.IsParallel(newAxis)) return std::nullopt;
    const std::optional<BasicPoint> inPlan = previousAxis.IntersectInPlan(newAxis);
    if (!inPlan) return std::nullopt;

    // Both points share x and y and differ only in height, so the gap between them is vertical.
    Crossing crossing{*inPlan, *inPlan};
    previousAxis.ApplyElevationTo(crossing.onPrevious);
    newAxis.ApplyElevationTo(crossing.onNew);
    return crossing;
}

/// The point of the line that is as far from the pivot as the target is, on the target's side.
std::optional<BasicPoint> FindPointAtSameDistance(const BasicLine& line, const BasicPoint& pivot,
                                                  const BasicPoint& target)
{
    const BasicPoint foot = line.ProjectPoint(pivot);
    const double radius = pivot.DistanceTo(target);
    const double offset = pivot.DistanceTo(foot);
    if (radius < offset) return std::nullopt;

    // Pythagoras: with the pivot 3 from the line and a radius of 5, the two candidates lie 4 to
    // either side of the foot.
    const Vector3 halfChord = line.GetDirection() * std::sqrt(radius * radius - offset * offset);
    return halfChord.Dot(target - foot) > 0.0 ? foot + halfChord : foot - halfChord;
}

/// Turns the point by the rotation about the pivot that takes the direction of `from` to that of `to`.
BasicPoint RotatePointAboutPivot(const BasicPoint& pivot, const BasicPoint& from, const BasicPoint& to,
                                 const BasicPoint& point)
{
    const Vector3 a = (from - pivot).Normalized();
    const Vector3 b = (to - pivot).Normalized();
    const Vector3 normal = a.Cross(b);
    // The cross product gives the axis and its length the sine, so atan2 yields an angle from 0 to
    // pi in the right sense.
    const auto rotation =
        Kelvra::Matrix3x3::RotationAboutAxis(normal.Normalized(), std::atan2(normal.GetLength(), a.Dot(b)));
    return pivot + rotation.MultiplyVector(point - pivot);
}

}  // namespace

AlignmentFilter::AlignmentFilter(const RoutingLoopContext& context, const RouteSegments& path)
    : path(path), routingData(context.placement->routingData), prompt(*context.prompt)
{
}

void AlignmentFilter::Filter(BasicPoint& previous, BasicPoint& point)
{
    if (previous.IsEqual(point)) return;
    if (!Applies(point)) return ClearMessage();

    const BasicLine previousAxis = GetPreviousCentreLine();
    const BasicLine newAxis = MakeBox(previous, point).GetAxis();
    // Coincident lines are accepted as well: the new segment then runs along the old axis.
    if (previousAxis.Intersect(newAxis) || previousAxis.IsCoincident(newAxis)) return ClearMessage();

    if (!BringCentreLinesTogether(previousAxis, previous, point)) {
        prompt.UpdateMessage(Refusal);
        point = previous;
    }
}

bool AlignmentFilter::Applies(const BasicPoint& point) const
{
    const int alignment = routingData.GetAlignment();
    if (alignment == CentreAlignment || !path.HasSegments() || Topology::IsProfiled(routingData.GetShape()))
        return false;

    const Segment& last = *path.LastSegment();
    const BasicLine line = last.NewAnchorLine(alignment);
    // If both the last segment and the new one are level, there is no change of slope to correct.
    const bool allLevel = IsFlat(line.GetEnd() - line.GetStart()) && IsFlat(point - line.GetEnd());
    if (allLevel || line.Contains(point)) return false;
    // A riser has no direction in plan, so the turn is measured from its azimuth.
    if (last.IsVertical())
        return IsMultipleOfRightAngle((point - line.GetEnd()).GetAzimuth() - last.GetAzimuth());
    return !line.ClassifyPointInPlan(point);
}

SectionBox AlignmentFilter::MakeBox(const BasicPoint& from, const BasicPoint& to) const
{
    return ComputeSectionFrameWithAzimuth(from, to, path.LastAzimuth(), routingData.GetSection(),
                                          routingData.GetAlignment());
}

/// As it enters the bend, which is behind any transition that is placed before it.
BasicLine AlignmentFilter::GetPreviousCentreLine() const
{
    const SectionBox& last = path.LastSegment()->GetClickedFrame();
    if (routingData.GetTransitionRule() != TransitionRule::BeforeBend) return last.GetAxis();
    // The last segment is rebuilt along its clicked anchor line with the current section, since
    // the transition has already changed the size when the bend begins.
    return MakeBox(last.GetStart(routingData.GetAlignment()), last.GetEnd(routingData.GetAlignment()))
        .GetAxis();
}

bool AlignmentFilter::BringCentreLinesTogether(const BasicLine& previousAxis, BasicPoint& previous,
                                               BasicPoint& point) const
{
    const SectionBox box = MakeBox(previous, point);
    const std::optional<Crossing> crossing = FindCrossingHeights(previousAxis, box.GetAxis());
    if (!crossing) return false;

    const Vector3 gap = crossing->onPrevious - crossing->onNew;
    const SectionDescriptor& last = path.LastSegment()->GetSection();
    const double largestSize =
        std::max({last.width, last.height, routingData.GetWidth(), routingData.GetHeight()});
    // A larger shift than the largest side of either section is refused: with sides up to 0.2, a
    // gap of 0.25 fails before either point is changed.
    if (Kelvra::IsGreaterWithin(gap.GetLength(), largestSize)) return false;

    if (routingData.GetConstructionMethod() == ConstructionMethod::ConstantSlope) {
        // Moving both ends alike keeps the slope. With the old axis at 3.0 and the new one at 3.1
        // where they cross, the segment drops by 0.1.
        previous += gap;
        point += gap;
    } else if (routingData.GetConstructionMethod() == ConstructionMethod::ConstantElevation) {
        // The far end must keep its height, so the segment swings about it.
        const bool alongBottom = Anchor::Row(routingData.GetAlignment()) == Anchor::Row(Anchor::Bottom);
        const BasicPoint pivot = box.GetEnd(alongBottom ? Anchor::Bottom : Anchor::Top);
        // A rotation keeps distances to the pivot, so only an axis point as far away as onPrevious
        // can be turned onto it. Without one, previous stays put and the test below decides.
        if (const auto reach = FindPointAtSameDistance(box.GetAxis(), pivot, crossing->onPrevious))
            previous = RotatePointAboutPivot(pivot, *reach, crossing->onPrevious, previous);
    }
    // The box is built anew from the moved points, so the result is tested rather than assumed.
    return previousAxis.Intersect(MakeBox(previous, point).GetAxis()).has_value();
}

void AlignmentFilter::ClearMessage()
{
    // Only this filter's own message is cleared; one set by others stays.
    if (prompt.IsMessageShown(Refusal)) prompt.UpdateMessage();
}

}  // namespace Routing
