/*
 * Moves one end of a rigid segment to a point picked in plan. A point on the segment trims it, and
 * a point off it lengthens it at the nearer end. Begin, any number of MakeAdjust calls and Finish
 * share one record of the lengthened segments, held in the single instance.
 */
#include "addon/reactions/refitting/Adjust.h"

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/elements/NeighbourAdoption.h"

#include <optional>

namespace Editing {

using namespace Kelvra;
using ObjectModel::RigidSegment;

namespace {

/// Nothing for a vertical segment.
std::optional<double> GetAxisHeightAt(const RigidSegment& segment, const VM::Coord2& point)
{
    const BasicLine axis = segment.GetAxis();
    // Both ends share one place in plan, so a plan point cannot tell a height.
    if (axis.GetStart().IsCoincidentInPlan(axis.GetEnd())) return std::nullopt;

    // With equal x at both ends, x cannot single out a point, so y is used. Otherwise x decides:
    // on an axis from (0, 0, 0) to (4, 0, 2), x = 2 gives height 1.
    const bool runsAlongY = IsEqualWithin(axis.GetStart().x, axis.GetEnd().x);
    const std::optional<BasicPoint> onAxis = runsAlongY ? axis.PointAtY(point.y) : axis.PointAtX(point.x);
    return onAxis ? std::optional(onAxis->z) : std::nullopt;
}

ConstPortRef GetNearerEndPortInPlan(const RigidSegment& segment, const BasicPoint& point)
{
    const BasicLine axis = segment.GetAxis();
    // At equal distances port 1 is taken.
    return segment.GetConstPort(
        IsLessWithin(axis.GetStart().PlanDistanceTo(point), axis.GetEnd().PlanDistanceTo(point)) ? 0 : 1);
}

/// The nearer end if it may move to the point, else the other; null when neither may.
ConstPortRef ChooseTrimEnd(const ConstPortRef& nearEnd, const BasicPoint& point)
{
    for (const ConstPortRef& end : {nearEnd, FarEndOf(nearEnd)}) {
        // The distance to the point is the length that would be cut off, so take-offs within it
        // matter.
        if (!end->IsConnected() && HasNoFixedTakeOffWithin(end, point.DistanceTo(end->GetPosition())))
            return end;
    }
    return nullptr;
}

bool Trim(const ConstPortRef& nearEnd, const BasicPoint& point)
{
    const ConstPortRef end = ChooseTrimEnd(nearEnd, point);
    // A point at the opposite end would leave a segment without length.
    if (!end || FarEndOf(end)->GetPosition().IsCoincident(point)) return false;

    // A local record, so trimmed segments are not selected by Finish.
    RefitRecord trimmed;
    return RefitEnd(end, point, trimmed);
}

}  // namespace

Adjust& Adjust::Instance()
{
    static Adjust adjust;
    return adjust;
}

void Adjust::Begin()
{
    lengthened = {};
}

bool Adjust::MakeAdjust(const Ledra::Ref<BexelElem::Symb>& element, const VM::Coord2& point)
{
    if (!IsUsableCoordinate(point.x) || !IsUsableCoordinate(point.y)) return false;
    const RigidSegmentRef segment = RigidSegment::CastFrom(ObjectModel::MEPObjectOfSymbol(element));
    if (!segment || !segment->IsConsistent({.connectedData = true, .compatibility = true})) return false;
    const std::optional<double> height = GetAxisHeightAt(*segment, point);
    if (!height) return false;

    // The height comes from the axis, so a sloping segment keeps its slope.
    const BasicPoint target{point.x, point.y, *height};
    const ConstPortRef nearEnd = GetNearerEndPortInPlan(*segment, target);
    if (IsPointOnSegment(segment, target)) return Trim(nearEnd, target);
    // Unlike a trim, lengthening does not fall back on the other end.
    return !nearEnd->IsConnected() && RefitEnd(nearEnd, target, lengthened);
}

void Adjust::Finish() const
{
    lengthened.affected.AddElementsToSelection();
    Utility::AdoptNeighbourGroupsAndFloors(lengthened.created);
}

}  // namespace Editing
