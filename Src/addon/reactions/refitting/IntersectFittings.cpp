// The fittings of the intersect command, and the trimming of the segments for them.

#include "addon/reactions/refitting/Intersect.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/assembly/RouteGeometry.h"
#include "topology/Port.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/SectionFrame.h"

#include <utility>

namespace Editing {

using namespace Kelvra;
using ObjectModel::MEPObject;
using Utility::SectionFrame;

namespace {

/// Readies a new fitting for the module's values; one that is not consistent is deleted.
bool Prepare(const MEPObjectRef& fitting)
{
    if (!fitting) return false;
    if (!fitting->IsConsistent({.compatibility = true})) {
        MEPObject::DeleteElement(fitting);
        return false;
    }
    fitting->ResetOrientation();
    fitting->SetProgramFlag();
    return true;
}

void CopyJoint(const ConstPortRef& source, const PortRef& target)
{
    target->SetConnectionType(source->GetConnectionType());
    target->SetConnectorHeightOrDiameter(source->GetConnectorHeightOrDiameter());
}

/// A bend turns about one side of its section, so it cannot take on an end whose sides stand askew to its
/// turn.
bool SidesLineUp(const ConstPortRef& fittingPort, const ConstPortRef& end)
{
    // A round end has no sides to stand askew, so it suits a bend turned in whatever direction.
    if (end->GetShape() == Topology::Shape::Circle) return true;
    const Vector3 across = end->GetWidthDirection();
    // A perpendicular width passes as well as a parallel one, since OrientBend then matches the
    // bend with width and height exchanged.
    return fittingPort->GetWidthDirection().IsParallel(across) ||
           fittingPort->GetWidthDirection().IsPerpendicular(across);
}

bool LeavesAStraight(const ConstRigidSegmentRef& segment, double cut)
{
    // A remainder equal to the stretch limit passes, within tolerance: with a limit of 100, a
    // straight of 1000 may lose 900 but not 950.
    return !IsLessWithin(segment->GetStraightLength() - cut, PlumbManagerConst(segment).GetStretchLimit());
}

}  // namespace

// The angle lies between the line from A to the corner and the line from the corner on to B. With
// A at (0,0), the corner at (10,0) and B at (10,5), it is a right angle.
double Intersect::ComputeBendAngle(const ConstPortRef& a, const ConstPortRef& b) const
{
    BasicPoint start = a->GetPosition();
    // A port on the corner gives no line, so a point ahead of it takes its place. The line then
    // runs back against the port's direction, which is the way the opposite end of the same
    // straight segment faces. JoinAtSegment needs this, as there A is the end opposite the one to
    // be cut.
    if (start.IsCoincident(corner)) start += a->GetDirection();
    return InfiniteLine::InfiniteLineThroughPoints(start, corner)
        .AngleTo(InfiniteLine::InfiniteLineThroughPoints(corner, b->GetPosition()));
}

bool Intersect::CreateBend(const ConstPortRef& a, const ConstPortRef& b, double angle)
{
    bend = Utility::CreateDefaultBend(Utility::GetDomainSubtypeTable(a->GetDomain()));
    if (!Prepare(bend)) return false;

    bend->SetShape(a->GetShape());
    for (const PortRef& port : bend->GetPorts()) port->SetConnectionType(a->GetConnectionType());
    bend->SetBendAngle(angle);
    bend->SetMEPSystem(a->GetSystemIndex(), /*regenerate=*/false);
    bend->CopyInsulationFrom(a->GetOwner());
    bend->Regenerate();

    Vector3 axis = corner - a->GetPosition();
    // On the corner the difference is zero and could not be normalized, so the port's own
    // direction serves as the axis.
    if (a->GetPosition().IsCoincident(corner)) axis += a->GetDirection();
    // This place is provisional; PlaceBendAtPort or PlaceBendAtCorner sets the final one once the
    // segments have made room.
    bend->SetLocation(corner);
    bend->SetProgramFlag();
    OrientBend(a, axis.Normalized(), b->GetPosition());
    if (SidesLineUp(bend->GetConstPort(0), a)) return true;
    MEPObject::DeleteElement(bend);
    // The member is cleared with the deletion, because ChooseTransitionSide goes on to try a bend
    // on the other end.
    bend = nullptr;
    return false;
}

void Intersect::OrientBend(const ConstPortRef& a, const Vector3& axis, const BasicPoint& towards)
{
    const Vector3 turn = Routing::GetDirectionInPlane(a->GetPosition(), axis, towards);
    bend->SetPositionAxes({axis, turn});
    // An end 400 wide and 200 high whose width is perpendicular to the turn is matched with its
    // two sizes exchanged.
    bend->MatchSizeToPort(bend->GetPort(0), a, /*swapSizes=*/a->GetWidthDirection().IsPerpendicular(turn));
    bend->Regenerate();
}

void Intersect::FitBendTo(const ConstPortRef& end, const BasicPoint& towards)
{
    // Before the cut the end may lie on the corner or past it, where the line to the corner is
    // zero or points backwards. Its own direction stays the same when it is cut back.
    OrientBend(end, end->GetDirection(), towards);
}

bool Intersect::CreateTransition(const ConstPortRef& a, const ConstPortRef& b)
{
    transition = Utility::CreateDefaultTransition(Utility::GetDomainSubtypeTable(a->GetDomain()));
    if (!Prepare(transition)) return false;

    const SectionFrame first(a, /*makeLevel=*/true);
    const SectionFrame second = SectionFrame(b, /*makeLevel=*/true).OrientedAlong(first);
    const bool crossed = !second.IsRound() && first.widthVector.IsPerpendicular(second.widthVector);

    transition->SetOffsetY(0.0);
    transition->SetOffsetZ(0.0);
    transition->SetFirstPortShape(a->GetShape());
    CopyJoint(a, transition->GetPort(0));
    transition->SetSecondPortShape(b->GetShape());
    CopyJoint(b, transition->GetPort(1));
    // When the widths cross, the first port's sizes change places so that both ports are measured
    // across the same sides: 400 by 200 is entered as 200 by 400. A round second end needs no
    // exchange.
    transition->SetWidth(crossed ? first.height : first.width);
    transition->SetHeight(crossed ? first.width : first.height);
    transition->SetSecondPortWidth(second.width);
    transition->SetSecondPortHeight(second.height);
    transition->Regenerate();
    return true;
}

void Intersect::DeleteFittings()
{
    // Each member is emptied as its element goes, so a repeated call does nothing and
    // GetFittingsLength no longer counts a deleted transition.
    if (bend) MEPObject::DeleteElement(std::exchange(bend, nullptr));
    if (transition) MEPObject::DeleteElement(std::exchange(transition, nullptr));
}

double Intersect::GetLegLength() const
{
    return bend->GetLegLength(0);
}

double Intersect::GetFittingsLength() const
{
    // A leg of 150 and a transition of 300 need 450; without a transition the leg alone counts.
    // The bend must exist.
    return GetLegLength() + (transition ? transition->GetStraightLength() : 0.0);
}

double Intersect::DistanceToCorner(const ConstPortRef& port) const
{
    return port->GetPosition().DistanceTo(corner);
}

bool Intersect::HasRoomFor(const ConstPortRef& port, double length) const
{
    // A distance equal to the length is room enough, so an end exactly one leg from the corner is
    // not trimmed.
    return IsGreaterOrEqualWithin(DistanceToCorner(port), length);
}

bool Intersect::CanShortenSegment(const ConstPortRef& end, double length)
{
    // This changes nothing, so MakeRoomAndPlaceBend can ask it of both ends before it shortens
    // either.
    const RigidSegmentRef segment = SegmentOf(end);
    return UnitManager(segment).IsEditable() && LeavesAStraight(segment, length) &&
           HasNoFixedTakeOffWithin(end, length);
}

bool Intersect::ShortenSegment(const ConstPortRef& end, double length)
{
    const RigidSegmentRef segment = SegmentOf(end);
    // Both refusals come before the first deletion, so a refused cut leaves the take-offs in
    // place. Editability is not asked here; both callers have settled it through
    // CanShortenSegment.
    if (!LeavesAStraight(segment, length) || !HasNoFixedTakeOffWithin(end, length)) return false;

    for (const ConstPortRef& sidePort : FindTakeOffSeatsWithin(end, length)) {
        MEPObject::DeleteElement(Ledra::ConstCast(sidePort->GetConnectedOwnerConst()));
        segment->RemoveSidePort(sidePort->GetIndex(), /*updateSymbol=*/false);
    }
    // An end at x = 10 that faces along +x and loses 3 is re-fitted to x = 7. The take-offs go
    // first, while the length is still measured from the old end.
    CreatePlumb(end, end->GetPosition() - end->GetDirection() * length);
    return true;
}

void Intersect::PlaceBendAtPort(const PortRef& port, const BasicPoint& towards)
{
    bend->SetLocation(port->GetPosition());
    // The segment must have been cut back by now: the port has to stand short of the corner, or
    // this axis would be zero or reversed.
    OrientBend(port, (corner - port->GetPosition()).Normalized(), towards);
    port->ConnectTo(bend->GetPort(0));
    RecordFitting(bend);
    touched.push_back(port->GetModifiableOwner());
}

void Intersect::PlaceBendAtCorner()
{
    // The location is where port 0 sits, one leg back from the corner. With the corner at x = 10,
    // a leg of 2 and port 0 facing along -x, it is x = 8. No end is connected here; the caller
    // does that.
    bend->SetLocation(corner + bend->GetConstPort(0)->GetDirection() * GetLegLength());
    RecordFitting(bend);
}

void Intersect::PlaceTransitionAtPort(const PortRef& port, const ConstPortRef& end)
{
    transition->SetProgramFlag();
    transition->SetMEPSystem(end->GetOwner()->GetMEPSystem(), /*regenerate=*/false);
    transition->CopyInsulationFrom(end->GetOwner());
    transition->Regenerate();

    transition->SetLocation(port->GetPosition());
    // The turn is settled before the connection is made, and it regenerates the transition at each
    // attempt.
    TurnTransitionToFit(port, end);
    port->ConnectTo(transition->GetPort(0));
    // The owner of `port` is the bend, which was recorded when it was placed, so the transition
    // alone is added.
    RecordFitting(transition);
}

// The sizes of the transition are measured across level frames, which a riser has not, and a bend that turns
// up or down may stand the level side of an end upright. So the level way across comes first, then the
// others, and the transition takes the first in which it fits both the bend and the end that it leads to, or
// else the level.
void Intersect::TurnTransitionToFit(const ConstPortRef& bendPort, const ConstPortRef& end)
{
    const Vector3 axis = bendPort->GetDirection();
    const Vector3 level = Utility::GetWidthDirection(axis);
    const Vector3 along = end->GetWidthDirection();
    const auto fits = [&](const ConstPortRef& own, const ConstPortRef& neighbour) {
        return own->CheckCompatibility(neighbour, {.directions = true});
    };
    // For an axis along +x and a level way along +y, the second candidate is upright, along -z.
    // The last two repeat this pair for the end's own width.
    for (const Vector3& across : {level, level.Cross(axis), along, along.Cross(axis)}) {
        transition->SetPositionAxes({axis, across});
        transition->Regenerate();
        if (fits(transition->GetConstPort(0), bendPort) && fits(transition->GetConstPort(1), end)) return;
    }
    // After a failed search the transition still stands in the last way tried, so it has to be
    // turned back to the level one.
    transition->SetPositionAxes({axis, level});
    transition->Regenerate();
}

void Intersect::RecordFitting(const MEPObjectRef& fitting)
{
    record.created.push_back(fitting);
    record.affected.Add(fitting);
    touched.push_back(fitting);
}

}  // namespace Editing
