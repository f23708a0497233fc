#include "routing/assembly/ExtrudeOnPath.h"

#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/RouteGeometry.h"
#include "routing/assembly/TrialElement.h"
#include "topology/Port.h"

#include <cstddef>

namespace Routing {

using Kelvra::BasicPoint;
using ObjectModel::MEPObject;
using ObjectModel::RigidSegment;
using Utility::MEPObjectRef;

namespace {

/// A run along an axis of the project lies exactly on it. One that lies a hair off an axis keeps its own
/// direction where the snap would leave its far end short of the point that it must reach.
bool SnapMissesEnd(const BasicPoint& start, const BasicPoint& end)
{
    return !ReachesAlong(start, (end - start).Normalized().SnapToAxis(), end);
}

Kelvra::Vector3 GetRunDirection(const BasicPoint& start, const BasicPoint& end)
{
    const Kelvra::Vector3 direction = (end - start).Normalized();
    return SnapMissesEnd(start, end) ? direction : Kelvra::Vector3(direction).SnapToAxis();
}

/// Lays the pattern exactly along `direction`, with its width direction stood square to it.
void LayAlong(RigidSegment& pattern, const Kelvra::Vector3& direction, const Kelvra::Vector3& widthDirection)
{
    const Kelvra::Vector3 across = widthDirection - direction * widthDirection.Dot(direction);
    pattern.SetExactPositionAxes({direction, across.IsZero() ? widthDirection : across.Normalized()});
}

/// The pieces lie along the line on which the run is divided, also where the direction that the run was
/// given, snapped onto an axis as the pieces would take it, would leave its far end short of the fitting
/// beyond, as from a bend whose far end lies a hair off the centre line of its leg. A run that goes
/// elsewhere, as a hair's length between two fittings, keeps the direction of its leg.
void LayAlongDividingLine(RigidSegment& pattern, const BasicPoint& start, const BasicPoint& end,
                          const Utility::RigidSegmentParams& params)
{
    const Kelvra::Vector3 given = params.direction.Normalized();
    const bool givenMissesEnd = given.IsCodirectional((end - start).Normalized()) &&
                                !ReachesAlong(start, Kelvra::Vector3(given).SnapToAxis(), end);
    if (SnapMissesEnd(start, end) || givenMissesEnd)
        LayAlong(pattern, GetRunDirection(start, end), params.widthDirection);
}

/// Makes the pattern record a twin at both its ends. Its copies then need no regeneration for their joints.
void MarkBothEndsConnected(RigidSegment& pattern)
{
    const TrialElement<MEPObject> partner(pattern.CloneElement());
    pattern.GetPort(0)->ConnectTo(partner->GetPort(1));
    pattern.GetPort(1)->ConnectTo(partner->GetPort(0));
    pattern.UpdateConnectedConnectionData();
}

MEPObjectRef CopyPiece(const RigidSegment& pattern, const BasicPoint& from, const BasicPoint& to)
{
    const Ledra::Ref<RigidSegment> piece = RigidSegment::CastFrom(pattern.CloneElement());
    piece->SetLocation(from);
    const double length = from.DistanceTo(to);
    if (!Kelvra::IsEqualWithin(length, piece->GetStraightLength())) {
        piece->SetStraightLength(length);
        piece->Regenerate();
    }
    piece->SetReferenceZFromPorts();
    return piece;
}

}  // namespace

std::vector<MEPObjectRef> ExtrudeOnPath(const BasicPoint& start, const BasicPoint& end,
                                        Utility::RigidSegmentParams params)
{
    if (start.IsCoincident(end)) return {};

    const auto domain = Utility::DomainSpecific::Create(CurrentRoutingData::Instance().GetDomain());
    const TrialElement<RigidSegment> pattern(
        Utility::CreateDefaultRigidSegment(domain.GetRouteSubtypeTable()));
    if (!pattern) return {};

    const double limit = domain.GetPreferenceValue();
    const double total = start.DistanceTo(end);
    params.location = start;
    params.straightLength = Kelvra::IsPositiveWithin(limit) ? Kelvra::MinValue(limit, total) : total;
    params.ApplyToObject(pattern.Get());
    LayAlongDividingLine(*pattern.Get(), start, end, params);
    const std::vector<BasicPoint> points =
        DivideStraightPath(start, end, limit, pattern->GetEndConnectorLength(/*includeMaleEnds=*/false));
    params.UpdateObjectWithReferenceZ(pattern.Get(), /*updateSymbol=*/false);
    MarkBothEndsConnected(*pattern.Get());

    std::vector<MEPObjectRef> pieces;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const MEPObjectRef piece = CopyPiece(*pattern.Get(), points[index], points[index + 1]);
        if (!pieces.empty()) pieces.back()->GetPort(1)->ConnectTo(piece->GetPort(0));
        pieces.push_back(piece);
    }
    pieces.front()->GetPort(0)->SetConnectedFlag(false);
    pieces.back()->GetPort(1)->SetConnectedFlag(false);
    return pieces;
}

std::vector<BasicPoint> DivideStraightPath(const BasicPoint& start, const BasicPoint& end, double limit,
                                           double minimum)
{
    const Kelvra::Vector3 direction = GetRunDirection(start, end);
    const double total = start.DistanceTo(end);
    if (!Kelvra::IsPositiveWithin(limit)) limit = total;

    std::vector<BasicPoint> points;
    for (double remaining = total; Kelvra::IsPositiveWithin(remaining);) {
        points.push_back(start + direction * (total - remaining));
        if (!Kelvra::IsGreaterWithin(remaining, limit)) break;
        remaining -= remaining - limit > minimum ? limit : remaining / 2.0;
    }
    points.push_back(end);
    return points;
}

}  // namespace Routing
