/*
 * Derives directions, corners and path segments from existing bends and straights, so that new
 * elements can be laid against them. The functions keep no state of their own; only the one that
 * makes a segment also reads the current routing settings. The bend functions share one
 * convention: a bend's location is its start at port 0, one leg length short of the corner.
 */
#include "routing/assembly/RouteGeometry.h"

#include "geometry/Plane.h"
#include "objectmodel/fittings/Bend.h"
#include "routing/CurrentRoutingData.h"
#include "routing/path/RouteSegments.h"
#include "topology/Port.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SectionFrame.h"

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

namespace {

BasicPoint FindFarEnd(const Utility::ConstPortRef& port, bool stopAtTakeOff)
{
    if (stopAtTakeOff) {
        const Editing::UnitManager unit(port->GetOwner(), port);
        const std::vector<Utility::ConstTakeOffRef> takeOffs = unit.GetTakeOffsAlongSegment();
        if (!takeOffs.empty()) return unit.GetTakeOffPosition(takeOffs.front());
    }
    return Utility::GetPortAtOtherEndConst(port)->GetPosition();
}

}  // namespace

Vector3 GetDirectionInPlane(const BasicPoint& origin, const Vector3& normal, const BasicPoint& target)
{
    const BasicPoint foot = Kelvra::Plane::PlaneThroughPoint(origin, normal).ProjectPoint(target);
    return (foot - origin).Normalized().SnapToAxis();
}

bool ReachesAlong(const BasicPoint& from, const Vector3& direction, const BasicPoint& target)
{
    // A target 5 m off to the side fails, because the run ends 5 m straight ahead.
    return (from + direction * from.DistanceTo(target)).IsCoincident(target);
}

void KeepAlongHairTurnedLegs(ObjectModel::Bend& bend, const Kelvra::BasicLine& incoming,
                             const Kelvra::BasicLine& outgoing, const BasicPoint& corner)
{
    const Topology::ConstPortRef far = bend.GetConstPort(1);
    if (!far || ReachesAlong(far->GetPosition(), far->GetDirection(), outgoing.GetEnd())) return;
    const Vector3 along = incoming.GetDirection().Normalized();
    // Only the part of the outgoing direction that is square to the incoming leg counts as the
    // turn; with parallel legs nothing is left of it.
    const Vector3 turn = outgoing.GetDirection() - along * outgoing.GetDirection().Dot(along);
    if (turn.IsZero()) return;
    const ObjectModel::PositionAxes axes = bend.GetWorldPositionAxes();
    // The sign follows the bend's present second axis, which may point against the turn.
    const Vector3 width = turn.Normalized() * (axes.second.Dot(turn) < 0.0 ? -1.0 : 1.0);
    if (!axes.first.IsCodirectional(along) || !axes.second.IsCodirectional(width)) return;
    bend.ResetOrientation();
    bend.SetExactPositionAxes({along, width});
    bend.Regenerate();
    // The leg length is read after regenerating with the new axes. With a leg of 0.3 the bend
    // starts 0.3 before the corner.
    bend.SetLocation(corner - along * bend.GetLegLength(0));
    bend.Regenerate();
}

BasicPoint GetBendCorner(const Ledra::ConstRef<ObjectModel::Bend>& bend)
{
    // Port 0 faces out of the bend, so the corner lies against its direction.
    return OffsetByBendLeg(bend->GetLocation(), bend, -bend->GetConstPort(0)->GetDirection());
}

BasicPoint OffsetByBendLeg(const BasicPoint& base, const Ledra::ConstRef<ObjectModel::Bend>& bend,
                           const Vector3& direction)
{
    return base + direction.Normalized() * bend->GetLegLength(0);
}

std::unique_ptr<Segment> MakeSegmentFromRigidSegment(const RouteSegments& path,
                                                     const Utility::ConstPortRef& port, bool stopAtTakeOff)
{
    const Utility::ConstMEPObjectRef straight = port->GetOwner();
    const Utility::ConstPortRef firstPort = straight->GetConstPort(0);
    const Utility::SectionFrame frame(firstPort, /*makeLevel=*/true);

    // Insulation, bend type and transition rule stay as currently set; the rest comes from the
    // straight.
    SectionDescriptor section = CurrentRoutingData::Instance().GetSection();
    section.shape = frame.shape;
    section.width = frame.width;
    section.height = frame.IsRound() ? frame.width : frame.height;
    section.layerIndex = straight->GetLayer();
    section.mepSystemIndex = firstPort->GetSystemIndex();

    const BasicPoint from = FindFarEnd(port, stopAtTakeOff);
    const BasicPoint to = port->GetPosition();
    // A vertical run has no direction in plan, so its azimuth is taken from the width, less a
    // quarter turn: a width at 90 degrees gives 0.
    if (!Kelvra::IsVerticalPair(from, to)) return path.NewSegment(from, to, section, Anchor::Centre);
    return RouteSegments::NewSegmentWithAzimuth(from, to, section, Anchor::Centre,
                                                frame.widthVector.GetAzimuth() - Kelvra::HalfPi);
}

}  // namespace Routing
