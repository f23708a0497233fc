#include "editing/flexible/MoveFlexFilter.h"

#include "geometry/InfiniteLine.h"
#include "routing/filters/AngleTests.h"
#include "routing/filters/FlexPathChecker.h"

namespace Editing {

using Kelvra::BasicPoint;
using Routing::FlexPathChecker;
using Routing::FlexPathTolerance;

namespace {

/// Whether the point lies on the ray from `from` through `through`; false when any of them is missing.
bool IsOnRay(const std::optional<BasicPoint>& point, const std::optional<BasicPoint>& from,
             const std::optional<BasicPoint>& through)
{
    if (!point || !from || !through) return false;

    FlexPathChecker checker;
    checker.AddSegment(*from, *through);
    return checker.IsOnPath(*point);
}

}  // namespace

void MoveFlexFilter::Filter(BasicPoint& previous, BasicPoint& point)
{
    if (point.IsCoincident(previous)) {
        prompt.UpdateMessage();
        path.GetEditedPoint() = point;
    } else if (const std::optional<UI::EditingMessage> objection = TryPosition(point)) {
        prompt.UpdateMessage(*objection);
        path = lastGoodPath;
        point = path.GetEditedPoint();
    } else {
        prompt.UpdateMessage();
        lastGoodPath = path;
    }
}

std::optional<UI::EditingMessage> MoveFlexFilter::TryPosition(BasicPoint& point)
{
    // The joint with a merged duct stays where it is, even if that duct rises straight up from it.
    const std::optional<BasicPoint> neighbour =
        path.ductToMerge ? std::nullopt : path.FindNeighbourAt(point, in3D, FlexPathTolerance);
    if (neighbour) point = *neighbour;

    const bool invalid =
        neighbour ? path.points.size() <= 2 || FoldsWithoutEditedPoint()
                  : Routing::IsDuplicateVertex(path.points, point, path.editedIndex) || FoldsAt(point);
    if (invalid || RunsBackIntoEnd(point)) return UI::EditingMessage::InvalidPosition;

    path.GetEditedPoint() = point;
    if (!Routing::IsPolylineShorterThan(path.points, Routing::GetMaximumSegmentLength()))
        return UI::EditingMessage::SegmentLengthLimit;
    return std::nullopt;
}

bool MoveFlexFilter::FoldsWithoutEditedPoint() const
{
    const auto foldsOn = [&](int side) {
        return IsOnRay(path.GetPointBeside(2 * side), path.GetPointBeside(side), path.GetPointBeside(-side));
    };
    return foldsOn(1) || foldsOn(-1);
}

/// Beyond a neighbour, along the next piece of the path or along the chord between the two neighbours.
bool MoveFlexFilter::FoldsAt(const BasicPoint& point) const
{
    const auto foldsOn = [&](int side) {
        const std::optional<BasicPoint> neighbour = path.GetPointBeside(side);
        const std::optional<BasicPoint> opposite = path.GetPointBeside(-side);
        return IsOnRay(point, neighbour, path.GetPointBeside(2 * side)) ||
               (neighbour && opposite &&
                IsOnRay(point, neighbour, *neighbour + (*neighbour - *opposite).InPlan()));
    };
    return foldsOn(1) || foldsOn(-1);
}

/// Whether the point lies behind a connected end that the path leaves in a straight line.
bool MoveFlexFilter::RunsBackIntoEnd(const BasicPoint& point) const
{
    const auto liesBehind = [&](const BasicPoint& end, const std::optional<Topology::PortAxes>& axes) {
        return axes && IsOnRay(point, end, end + axes->direction);
    };
    const std::size_t edited = path.editedIndex;
    const std::size_t last = path.points.size() - 1;
    return (edited > 0 && IsStraightBetween(0, edited - 1) &&
            liesBehind(path.points.front(), path.endAxes[0])) ||
           (edited < last && IsStraightBetween(edited + 1, last) &&
            liesBehind(path.points.back(), path.endAxes[1]));
}

bool MoveFlexFilter::IsStraightBetween(std::size_t first, std::size_t last) const
{
    const auto line = Kelvra::InfiniteLine::InfiniteLineThroughPoints(path.points[first], path.points[last]);
    for (std::size_t i = first + 1; i < last; ++i) {
        if (!line.Contains(path.points[i], FlexPathTolerance)) return false;
    }
    return true;
}

}  // namespace Editing
