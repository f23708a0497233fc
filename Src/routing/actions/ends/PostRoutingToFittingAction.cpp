/*
 * Ends a rigid route on a port that stays where it is, by reshaping the route's own end. The
 * fittings at the target are built first, backwards from its port. Then a copy of the route's last
 * bend is aimed at them and new straights fill the gap. The old end stays in place until the new
 * one has passed its checks, and is then replaced in one go. Geometry that cannot work is reported
 * by an exception, which Perform turns into a refusal.
 */
#include "routing/actions/ends/PostRoutingToFittingAction.h"

#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/ExtrudeOnPath.h"
#include "routing/assembly/RouteGeometry.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/BendTurnGeometry.h"
#include "utility/ports/PortOperations.h"
#include "utility/sets/MemberOperations.h"

#include <algorithm>
#include <utility>

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using ObjectModel::Bend;
using ObjectModel::MEPObjectRef;
using ObjectModel::RigidSegment;
using ObjectModel::Transition;
using Topology::ConstPortRef;
using Topology::PortRef;
using Utility::ConnectionMessage;
using Utility::MepPortPair;
using Utility::SectionFrame;

namespace {

/// The geometry allows no connection. What the stage had made is deleted with its owners on the way out.
struct ActionUnfeasibleException {};

// A failed condition unwinds up to Perform. Calls therefore belong before the first change to the
// route, which an exception would not undo.
void Require(bool feasible)
{
    if (!feasible) throw ActionUnfeasibleException();
}

bool IsProperTurn(double angle)
{
    // At zero there is nothing to bend, and at 180 degrees the route would run back over itself.
    return !Kelvra::IsZeroWithin(angle) && !Kelvra::IsEqualWithin(angle, Kelvra::Pi);
}

BendRef FindLastBend(const MepPortPair& route)
{
    // The chain is walked from the route's end backwards, so the first bend found is the last one
    // of the route.
    for (const MEPObjectRef& element : Utility::CollectChainOwners(route.Reversed()))
        if (const BendRef bend = Bend::CastFrom(element)) return bend;
    return nullptr;
}

TransitionRef GetTransitionAt(const PortRef& port)
{
    return Transition::CastFrom(port->GetConnectedOwner());
}

/// The last bend, or the transition that leads into it. Null without a bend.
MEPObjectRef FindLastBendGroup(const MepPortPair& route)
{
    const BendRef bend = FindLastBend(route);
    if (!bend) return nullptr;
    // Port 0 is the side towards the route's start. A transition on port 1 needs no mention, since
    // everything after the group's entry is replaced along with it.
    if (const TransitionRef transition = GetTransitionAt(bend->GetPort(0))) return transition;
    return bend;
}

/// A copy of the route's last bend, with the transitions beside it, that turns about the same corner towards
/// the point. Empty without a bend.
OwnedRun ReaimLastBend(const MepPortPair& route, const BasicPoint& aim)
{
    const BendRef original = FindLastBend(route);
    if (!original) return {};

    const BasicPoint corner = GetBendCorner(original);
    const Vector3 arrival = -original->GetPort(0)->GetDirection();
    // The corner and the arrival stay, only the departure changes. With the corner at (0, 0),
    // arrival along +X and the aim at (100, 100), the new angle is 45 degrees.
    const double angle = arrival.AngleTo(aim - corner);
    Require(IsProperTurn(angle));

    // The work is done on a clone, so the route's own bend is untouched if a later check fails.
    const BendRef bend = Bend::CastFrom(original->CloneElement());
    bend->SetProgramFlag();
    bend->SetBendAngle(angle);
    // The angle has to be set before this, because the length of a bend's legs depends on it.
    const BasicPoint inlet = corner - arrival * bend->GetLegLength(0);
    PlaceElement(bend, {inlet, arrival, GetDirectionInPlane(corner, arrival, aim)});

    OwnedRun group;
    if (const TransitionRef before = GetTransitionAt(original->GetPort(0))) {
        const MEPObjectRef copy = before->CloneElement();
        // The copy ends at the new inlet and so starts its own length before it. The arrival is
        // unchanged, which is why the old width direction still holds.
        PlaceElement(copy, {inlet - arrival * before->GetStraightLength(), arrival,
                            before->GetPort(0)->GetWidthDirection()});
        group.Append(OwnedRun(copy));
    }
    group.Append(OwnedRun(bend));
    if (const TransitionRef after = GetTransitionAt(original->GetPort(1))) {
        const MEPObjectRef copy = after->CloneElement();
        const Vector3 departure = bend->GetPort(1)->GetDirection();
        // The departure has turned with the bend, so the width direction is derived anew instead
        // of being copied.
        PlaceElement(copy,
                     {bend->GetPort(1)->GetPosition(), departure, Utility::GetWidthDirection(departure)});
        group.Append(OwnedRun(copy));
    }
    return group;
}

Utility::RigidSegmentParams MakeParamsLike(const Utility::ConstRigidSegmentRef& model)
{
    const ConstPortRef port = model->GetConstPort(0);
    auto params = Utility::RigidSegmentParams::Create(port->GetDomain());
    params.section = port->GetSize();
    if (model->SupportsInsulation()) {
        params.insulationShown = model->GetInsulationShown();
        params.insulationThickness = model->GetInsulationThickness();
    }
    params.systemIndex = model->GetMEPSystem();
    params.layerIndex = model->GetLayer();
    params.connectionType = port->GetConnectionType();
    // The port gives one connector measure, which goes into the diameter for pipes and into the
    // height otherwise. Cable carriers take neither, only whether they are covered.
    if (const auto* carrier = dynamic_cast<const ObjectModel::ICableCarrier*>(model.Get()))
        params.covered = carrier->IsCovered();
    else if (port->GetDomain() == Topology::Domain::Pipe)
        params.connectorDiameter = port->GetConnectorHeightOrDiameter();
    else
        params.connectorHeight = port->GetConnectorHeightOrDiameter();
    return params;
}

/// Straights like the route's last one, from the point into the port.
OwnedRun BuildFinalRun(const MepPortPair& route, const BasicPoint& start, const ConstPortRef& into)
{
    const Utility::RigidSegmentRef last = RigidSegment::CastFrom(route.GetSecondOwner());
    const Vector3 way = into->GetPosition() - start;
    // The run must come at the port from its front. For a port at x = 500 facing -X, a start at x
    // = 0 works, while from x = 800 the way would point along the port's own direction, through
    // the fitting behind it.
    Require(last && !into->GetDirection().IsCodirectional(way));

    Utility::RigidSegmentParams params = MakeParamsLike(last);
    params.direction = way.Normalized();
    // A vertical run has no direction in plan from which a level width could be taken, so it keeps
    // that of the last straight.
    params.widthDirection = params.direction.IsZeroInPlan() ? last->GetPort(0)->GetWidthDirection()
                                                            : Utility::GetWidthDirection(params.direction);
    return OwnedRun(Utility::GetRunEndPorts(ExtrudeOnPath(start, into->GetPosition(), params)));
}

/// Replaces everything from `entry` to the end of the route.
void ReplaceRouteEnd(MepPortPair& route, const PortRef& entry, OwnedRun newEnd)
{
    // Disconnecting first separates the part that stays, so that deleting the old end does not
    // touch it. When `entry` is the route's first port, the whole route goes.
    Utility::DisconnectPort(entry);
    std::vector<MEPObjectRef> oldEnd = Utility::CollectChainOwners({entry, route.second});
    Utility::DeleteAllObjects(oldEnd);
    // The old end port was deleted above, so the open end of what remains must be found before the
    // new end can be joined to it.
    if (route.HasOnlyFirst()) route.FollowChainToOpenEnd();
    route.Connect(newEnd.Release());
}

}  // namespace

BasicPoint FindLastRouteCorner(const MepPortPair& route)
{
    const BendRef bend = FindLastBend(route);
    // A route without a bend is straight, so its start serves as the point from which the final
    // run sets out.
    return bend ? GetBendCorner(bend) : route.first->GetPosition();
}

void PostRoutingToFittingAction::Perform(MepPortPair& route, const PortRef& targetPort)
{
    performed = Refuse(ConnectionMessage::GeometryInconsistent);
    if (!route.first) return;

    target = targetPort;
    const ObjectModel::ConstMEPObjectRef owner = target->GetOwner();
    // Only an element that is already in the project can be blocked for editing, so others skip
    // this test.
    if (ObjectModel::IsInProjectDatabase(owner) && Editing::UnitManager(owner).HasBlockedMember()) {
        Refuse(ConnectionMessage::ReservedOrInModule);
        return;
    }
    try {
        // When an exception is thrown the assignment does not take place, and `performed` keeps
        // the false from above.
        performed = MatchesTarget() && ConnectToFitting(route);
    } catch (const ActionUnfeasibleException&) {
        Refuse(ConnectionMessage::GeometryInconsistent);
    }
}

/// The new end is built and checked beside the old one, and takes its place only then.
bool PostRoutingToFittingAction::ConnectToFitting(MepPortPair& route)
{
    OwnedRun fittings = BuildTargetFittings(route);
    // No fittings means that direction and section already agree, so the route is left alone and
    // only has to meet the port.
    if (fittings.IsEmpty()) return MeetsTarget(route.second);
    Require(Utility::ChainHasNoVerticalProfiledPort(fittings.ports));
    if (!FitsTarget(fittings.ports.second)) return false;

    // The fittings had to come first: their free port is the point that the last bend is aimed at.
    OwnedRun newEnd = ReaimLastBend(route, fittings.ports.first->GetPosition());
    Require(Utility::ChainHasNoVerticalProfiledPort(newEnd.ports));
    const PortRef runStart = newEnd.IsEmpty() ? route.first : newEnd.ports.second;
    // The straights start at the outlet of the new bend group or, without a bend, at the route's
    // start.
    newEnd.Append(BuildFinalRun(route, runStart->GetPosition(), fittings.ports.first));
    Require(Utility::CheckChainConnections(newEnd.ports) &&
            Utility::CanConnectPorts(newEnd.ports.second, fittings.ports.first));

    const MEPObjectRef bendGroup = FindLastBendGroup(route);
    // The entry is the first port of the old route that gets replaced. Without a bend that is its
    // very start, so the new run must suit whatever the route starts from. With a bend, the
    // straight before it is kept and has to be lengthened or shortened, because the new angle
    // changes the bend's legs.
    const PortRef entry = bendGroup ? bendGroup->GetPort(0) : route.first;
    if (!bendGroup)
        Require(LeavesStartAsBefore(route.first, newEnd.ports.first));
    else if (!MoveEndOfPrecedingStraight(entry, newEnd.ports.first))
        return false;

    ReplaceRouteEnd(route, entry, std::move(newEnd));
    result = std::move(fittings);
    return true;
}

OwnedRun PostRoutingToFittingAction::BuildTargetFittings(const MepPortPair& route) const
{
    const SectionFrame routeSection = GetLevelSection(route.second);
    const SectionFrame targetSection = GetLevelSection(target);
    const TransitionRule rule = routingData.GetTransitionRule();
    Require(routeSection.IsOrientationCompatible(targetSection));

    TransitionRef transition;
    if (routeSection.NeedsTransitionTo(targetSection)) {
        transition = Utility::CreateDefaultTransition(subtypeTable);
        Require(static_cast<bool>(transition));
    }
    // The owners delete the fittings if a later requirement fails, so each fitting is handed to
    // one as soon as it is there.
    OwnedRun ownedTransition(transition);

    BendRef bend;
    if (!Kelvra::IsZeroWithin(routeSection.axis.AngleTo(-targetSection.axis))) {
        // A transition after the bend stands between bend and target, so the bend must leave room
        // for it. A transition 300 long puts the bend's outlet 300 in front of the target.
        const bool transitionAtTarget = transition && rule == TransitionRule::AfterBend;
        bend = BuildTargetBend(route, transitionAtTarget ? transition->GetStraightLength() : 0.0);
    }
    OwnedRun ownedBend(bend);

    if (transition) PlaceTargetTransition(transition, bend, route.second);
    return JoinFittings(std::move(ownedBend), std::move(ownedTransition), rule);
}

/// A bend whose port 1 faces the target and whose port 0 faces the route's last corner.
BendRef PostRoutingToFittingAction::BuildTargetBend(const MepPortPair& route, double distanceFromTarget) const
{
    const SectionFrame routeSection = GetLevelSection(route.second);
    const SectionFrame section = routingData.GetTransitionRule() == TransitionRule::BeforeBend
                                     ? GetLevelSection(target).OrientedAlong(routeSection)
                                     : routeSection;
    const Vector3 targetAxis = target->GetDirection();
    const BasicPoint outlet = target->GetPosition() + targetAxis * distanceFromTarget;
    const BasicPoint lastCorner = FindLastRouteCorner(route);

    const Vector3 turn = GetDirectionInPlane(route.second->GetPosition() - routeSection.axis, section.axis,
                                             target->GetPosition() - targetAxis);
    // The bend is created with a provisional angle of 90 degrees and a placeholder position,
    // because the calculation of the real angle needs its port 1.
    const BendRef bend = CreateBend(routingData, subtypeTable, {outlet, Kelvra::UnitX, Kelvra::UnitY},
                                    GetBendSize(section, turn), Kelvra::HalfPi);
    Require(static_cast<bool>(bend));
    OwnedRun owned(bend);

    // The angle cannot be read off directly: the bend's corner lies one leg from the outlet, the
    // leg depends on the angle, and the inlet must still face the route's last corner.
    const double angle =
        Utility::BendTurnGeometry(outlet, targetAxis, lastCorner, bend->GetPort(1)).ComputeTurnAngle();
    Require(IsProperTurn(angle));
    bend->SetBendAngle(angle);

    // With the outlet at (0, 0), the target facing +X and legs of 150, the corner is at (150, 0).
    // A last route corner at (150, 1000) then gives an arrival along -Y and an inlet at (150,
    // 150).
    const BasicPoint corner = outlet + targetAxis * bend->GetLegLength(1);
    const Vector3 arrival = (corner - lastCorner).Normalized();
    const BasicPoint inlet = corner - arrival * bend->GetLegLength(0);
    PlaceElement(bend, {inlet, arrival, GetDirectionInPlane(inlet, arrival, outlet)});
    // Ownership is given up only now that no requirement is left to fail; from here the caller has
    // to take the bend over.
    owned.Release();
    return bend;
}

void PostRoutingToFittingAction::PlaceTargetTransition(const TransitionRef& transition, const BendRef& bend,
                                                       const ConstPortRef& routeEnd) const
{
    const bool transitionFirst = routingData.GetTransitionRule() == TransitionRule::BeforeBend;
    // The transition is placed against what follows it on the way to the target: the bend's inlet
    // when it comes before a bend, otherwise the target itself.
    const ConstPortRef anchor = bend && transitionFirst ? bend->GetPort(0) : target;

    SectionFrame to = GetLevelSection(anchor);
    SectionFrame from = GetLevelSection(routeEnd);
    // The incoming section is the route's own, turned to the bend's inlet, or the bend's outlet
    // when the transition comes after it. Without a bend it stays as the route has it.
    if (bend) from = transitionFirst ? from.OrientedAlong(to) : GetLevelSection(bend->GetPort(1));
    Require(from.IsCompatible(to));
    from.AlignWidthVectorTo(to);
    to.AlignWidthVectorTo(from);

    // The transition starts its own length in front of the anchor and runs back towards it. An
    // anchor at x = 0 facing +X and a length of 300 give a start at x = 300, heading along -X.
    const Stance stance{anchor->GetPosition() + anchor->GetDirection() * transition->GetStraightLength(),
                        -anchor->GetDirection(), transitionFirst ? from.widthVector : to.widthVector};
    SetUpTransition(transition, routingData, stance, from.GetSize(), to.GetSize());
}

/// A route that is rebuilt as a whole must still fit the port that it starts from. A flexible duct turns to
/// meet it.
bool PostRoutingToFittingAction::LeavesStartAsBefore(const ConstPortRef& oldStart,
                                                     const ConstPortRef& newStart) const
{
    // This also holds for an empty list, so a route that starts from no element may change both
    // direction and size. One that starts from a flexible duct may turn but must keep its section,
    // and any other start fixes both.
    const bool startIsFree = std::ranges::all_of(touchedObjects, &ObjectModel::IsFlexibleSegmentRef);
    return (startIsFree || oldStart->GetDirection().IsEqual(newStart->GetDirection())) &&
           (touchedObjects.empty() ||
            !GetLevelSection(oldStart).NeedsTransitionTo(GetLevelSection(newStart)));
}

/// Has the straight before the old bend group end at the new one. It is the last step that can be refused.
bool PostRoutingToFittingAction::MoveEndOfPrecedingStraight(const PortRef& oldEntry,
                                                            const ConstPortRef& newEntry)
{
    const PortRef end = oldEntry->GetConnectedPort();
    const Utility::RigidSegmentRef straight = RigidSegment::CastFrom(Topology::Port::GetOwnerOf(end));
    // The bend group must be preceded by a rigid straight, as that is the element whose length can
    // make up the difference.
    Require(straight && Utility::CanConnectPorts(newEntry, end));

    const BasicPoint otherEnd = straight->GetOtherEndPort(end)->GetPosition();
    // The straight must keep a positive length in its old direction. With its other end at x = 0
    // and running along +X, a new entry at 250 is fine, but at 0 or -50 the straight would vanish
    // or turn round.
    if (!Kelvra::IsPositiveWithin((newEntry->GetPosition() - otherEnd).Dot(end->GetDirection())))
        return Refuse(ConnectionMessage::LastSegmentTooShort);
    // The kept part of the route changes here for the first time, so the steps that follow in
    // ConnectToFitting must not refuse any more.
    straight->MoveEndPortTo(end, newEntry->GetPosition());
    return true;
}

}  // namespace Routing
