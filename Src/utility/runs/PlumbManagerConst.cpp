/*
 * Gathers the rigid segments that continue a start segment in both directions and measures them,
 * with their take-offs, as distances from end 0. Construction does all of this, and the walk must
 * finish first because the measuring needs both final end points. The setters then move end
 * points, limits or the up vector without touching the recorded straights and take-offs, which the
 * executor re-fits later. The records' vectors stay relative to `collectionFrame`, while
 * `runFrame` follows the end points when it is updated, so reading a vector through `runFrame`
 * turns it with the run.
 */
#include "utility/runs/PlumbManagerConst.h"

#include "geometry/InfiniteLine.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/feedback/Outlines.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/RunWalks.h"

#include <algorithm>

namespace Editing {
namespace {

using Kelvra::BasicPoint;
using Kelvra::Transformation;
using Kelvra::Vector3;
using ObjectModel::RigidSegment;

bool IsSide(int side)
{
    return side == 0 || side == 1;
}

Vector3 GetSecondAxis(const ConstRigidSegmentRef& segment)
{
    return segment->GetWorldPositionAxes().second;
}

}  // namespace

// For a straight laid backwards the ports swap roles: side 0 gives its port 1.
ConstPortRef PlumbManagerConst::StraightData::GetPortFacing(int side) const
{
    return segment->GetConstPort(forward ? side : 1 - side);
}

PlumbManagerConst::PlumbManagerConst(const ConstRigidSegmentRef& startSegment, const SegmentFilter* filter,
                                     bool takeOffPositions)
    : usesTakeOffPositions(takeOffPositions)
{
    if (!startSegment) return;
    const SegmentFilter excludesNothing;
    CollectRun(startSegment, filter != nullptr ? *filter : excludesNothing);
    CompleteRun();
}

void PlumbManagerConst::CollectRun(const ConstRigidSegmentRef& startSegment, const SegmentFilter& filter)
{
    upVector = GetSecondAxis(startSegment);
    segmentLengthLimit =
        Utility::DomainSpecific::Create(startSegment->GetConstPort(0)->GetDomain()).GetPreferenceValue();
    straights.emplace_back().segment = startSegment;

    for (const int side : {0, 1}) {
        End& end = ends[side];
        end.port = startSegment->GetConstPort(side);
        // The walk leaves `outerPort` at the port that stopped it, or null at a free end, so the
        // neighbour beyond the run stays known.
        while ((end.outerPort = end.port->GetConnectedPortConst())) {
            const ConstRigidSegmentRef next = RigidSegment::CastFrom(end.outerPort->GetOwner());
            // Keeps a closed ring from being collected twice. If A's port 0 leads to C, then B,
            // then back to A, side 0 stops on meeting A at the back; side 1 then meets B at the
            // front and stops at once.
            const bool closesRing = next == (side == 0 ? straights.back() : straights.front()).segment;
            if (!next || closesRing || end.outerPort->IsSidePort() || filter.Excludes(next)) break;

            (side == 0 ? straights.emplace_front() : straights.emplace_back()).segment = next;
            end.port = next->GetConstOtherEndPort(end.outerPort);
        }
        end.point = end.port->GetPosition();
    }
}

void PlumbManagerConst::CompleteRun()
{
    const Vector3 direction = (ends[1].point - ends[0].point).Normalized();
    runLength = GetSpan();
    collectionFrame = runFrame = Transformation::FromAxes(ends[0].point, direction, upVector);

    ConstPortRef entry = ends[0].port;
    double position = 0.0;
    // Walks from end 0 through the joints, each straight starting where the last one ended:
    // lengths 3 and 2 give 0 to 3 and 3 to 5.
    for (StraightData& straight : straights) {
        const ConstPortRef exit = straight.segment->GetConstOtherEndPort(entry);
        straight.forward = straight.segment->GetDirection().IsCodirectional(direction);
        straight.start = position;
        straight.end = position = ends[0].point.DistanceTo(exit->GetPosition());
        straight.axis = collectionFrame.VectorToLocal(GetSecondAxis(straight.segment));
        straight.endConnectorLength = straight.segment->GetEndConnectorLength(/*includeMaleEnds=*/true);
        // The longest connector length found sets the minimum for the whole run: 0.1 and 0.3 give
        // 0.3.
        minimumStraightLength = std::max(minimumStraightLength, straight.endConnectorLength);
        RecordTakeOffsOf(straight);
        entry = exit->GetConnectedPortConst();
    }
    MeasureTakeOffMargins();
}

void PlumbManagerConst::RecordTakeOffsOf(const StraightData& straight)
{
    const auto axis = Kelvra::InfiniteLine::InfiniteLineThroughPoints(ends[0].point, ends[1].point);
    for (const ConstPortRef& sidePort : Utility::GetSidePorts(Ledra::ConstCast(straight.segment))) {
        const ConstTakeOffRef takeOff = ObjectModel::TakeOff::CastFrom(sidePort->GetConnectedOwnerConst());
        if (!takeOff) continue;

        const BasicPoint ownPosition = sidePort->GetConnectedPortConst()->GetPosition();
        // When the take-off's own position is used, the two points are the same and no record
        // starts out dropped. Otherwise a take-off whose port lies apart from the side port is
        // recorded as dropped from the outset.
        const BasicPoint attachment = usesTakeOffPositions ? ownPosition : sidePort->GetPosition();
        takeOffs.push_back(
            {.takeOff = takeOff,
             .hostStraight = straight.segment,
             .position = axis.GetParameter(attachment),
             .offset = collectionFrame.VectorToLocal(attachment - axis.ProjectPoint(attachment)),
             .sideDirection = collectionFrame.VectorToLocal(sidePort->GetDirection()),
             .dropped = !attachment.IsCoincident(ownPosition)});
    }
}

void PlumbManagerConst::MeasureTakeOffMargins()
{
    // With nothing to run into, either end may move until one minimum straight is left: length 10
    // and minimum 0.5 give 9.5.
    if (takeOffs.empty()) {
        ends[0].takeOffMargin = ends[1].takeOffMargin = runLength - minimumStraightLength;
        return;
    }
    // Dropped records count here too. Take-offs at 2 and 7 on a run of 10 give margins of 2 and 3.
    const auto [nearest, farthest] = std::ranges::minmax_element(takeOffs, {}, &TakeOffData::position);
    ends[0].takeOffMargin = nearest->position;
    ends[1].takeOffMargin = runLength - farthest->position;
}

ConstPortRef PlumbManagerConst::GetEndPort(int side) const
{
    return IsSide(side) ? ends[side].port : nullptr;
}

ConstPortRef PlumbManagerConst::GetOuterPort(int side) const
{
    return IsSide(side) ? ends[side].outerPort : nullptr;
}

void PlumbManagerConst::SetOuterPort(int side, const ConstPortRef& port, bool moveEndPoint)
{
    if (!IsSide(side)) return;
    ends[side].outerPort = port;
    if (moveEndPoint && port) ends[side].point = port->GetPosition();
}

BasicPoint PlumbManagerConst::GetEndPoint(int side) const
{
    return IsSide(side) ? ends[side].point : BasicPoint();
}

void PlumbManagerConst::SetEndPoint(int side, const BasicPoint& point)
{
    if (IsSide(side)) ends[side].point = point;
}

// Measured against the end points as they are at the time of the call, which is why the order of
// the two limits matters. If the point lies at 4 and end 0 then moves 1 towards end 1, the second
// limit reads 3, and the difference of -1 is the shift that holds the straights in place.
void PlumbManagerConst::SetFirstStretchLimit(const BasicPoint& point)
{
    if (!EndPointsCoincide()) firstStretchLimit = SignedDistanceAlongRun(point);
}

void PlumbManagerConst::SetSecondStretchLimit(const BasicPoint& point)
{
    if (!EndPointsCoincide()) secondStretchLimit = SignedDistanceAlongRun(point);
}

void PlumbManagerConst::SetUpVector(const Vector3& vector)
{
    if (!vector.IsZero()) upVector = vector.Normalized();
}

double PlumbManagerConst::GetTakeOffMargin(int side) const
{
    return IsSide(side) ? ends[side].takeOffMargin : 0.0;
}

// Follows the current end points, not the collected ones, and is negative before end 0. They must
// be distinct to give the line a direction, so the limit setters test that first.
double PlumbManagerConst::SignedDistanceAlongRun(const BasicPoint& point) const
{
    return Kelvra::InfiniteLine::InfiniteLineThroughPoints(ends[0].point, ends[1].point).GetParameter(point);
}

bool PlumbManagerConst::ContainsStraight(const ConstRigidSegmentRef& segment) const
{
    return std::ranges::any_of(straights,
                               [&](const StraightData& straight) { return straight.segment == segment; });
}

std::vector<ConstTakeOffRef> PlumbManagerConst::CollectTakeOffs() const
{
    std::vector<ConstTakeOffRef> following;
    for (const TakeOffData& record : takeOffs) {
        if (!record.dropped) following.push_back(record.takeOff);
    }
    return following;
}

bool PlumbManagerConst::UpdateRunFrame()
{
    const Vector3 span = ends[1].point - ends[0].point;
    if (span.IsZero()) {
        runFrame = Transformation::Translation(ends[0].point.AsVector());
    } else {
        // The sections of the straights stand square to the run, however far it has turned from the up
        // vector that it was given.
        const Vector3 along = span.Normalized();
        // Takes out the part of the up vector that runs along the span: with the run on X, (0.6,
        // 0.8, 0) leaves (0, 0.8, 0), then (0, 1, 0) once normalized. Nothing is left when the two
        // are parallel, and the up vector is then used as it stands.
        const Vector3 across = upVector - along * upVector.Dot(along);
        runFrame =
            Transformation::FromAxes(ends[0].point, along, across.IsZero() ? upVector : across.Normalized());
    }
    return Utility::IsPositiveAndAtLeast(span.GetLength(), minimumStraightLength);
}

void PlumbManagerConst::DrawRunOutline() const
{
    if (EndPointsCoincide() || straights.empty()) return;

    const double width = straights.front().segment->GetWidth();
    const double height = straights.front().segment->GetHeight();
    // The box is built in run coordinates, centred on the axis: a width of 0.4 spans Y from 0.2 to
    // -0.2. Its length comes from the current end points but its placement from `runFrame`, so the
    // frame must be updated after they move.
    Utility::BoxCorners corners =
        Utility::MakeBoxCorners({0.0, width / 2.0, height / 2.0}, GetSpan(), -width, -height);
    for (BasicPoint& corner : corners) corner = runFrame.ToGlobal(corner);
    Utility::DrawBoxFromCorners(Utility::GetFeedbackDrawer(), corners);
}

double PlumbManagerConst::GetSpan() const
{
    return ends[0].point.DistanceTo(ends[1].point);
}

bool PlumbManagerConst::EndPointsCoincide() const
{
    return ends[0].point.IsCoincident(ends[1].point);
}

bool PlumbNotGroupedFilter::Excludes(const ConstRigidSegmentRef& segment) const
{
    return !UnitManager(segment).IsEditable();
}

}  // namespace Editing
