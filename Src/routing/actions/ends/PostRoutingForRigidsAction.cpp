/*
 * Ends a rigid route on a rigid run by building the fittings for the corner and cutting both runs
 * back to them. Perform checks the target, builds the bend and transition at the route's last
 * point, and looks for the place in each run where the fittings begin or end. The route's cut is
 * made at once, while the target's is only queued and waits for Finish or for whoever takes the
 * queue. The checks come before the first change, so a refusal finds both runs as they were.
 */
#include "routing/actions/ends/PostRoutingForRigidsAction.h"

#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/actions/RoutePieces.h"
#include "routing/assembly/RouteGeometry.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"
#include "utility/runs/RunWalks.h"

#include <algorithm>
#include <utility>

namespace Routing {

using Editing::UnitManager;
using Kelvra::BasicPoint;
using Kelvra::Vector3;
using ObjectModel::MEPObjectRef;
using ObjectModel::RigidSegment;
using Topology::ConstPortRef;
using Utility::ConnectionMessage;
using Utility::RunLocation;
using Utility::SectionFrame;

namespace {

/// The actions that take a run's open end back to a point on it.
template <class Deletion>
Utility::ActionQueue PlanCut(const ConstPortRef& openEnd, const RunLocation& cut, const BasicPoint& point)
{
    // The order matters: the part to be removed is detached from the segment that stays, then
    // deleted, and only then does the freed port move to the cut. The entry port may be
    // unconnected, in which case there is nothing to detach.
    Utility::ActionQueue actions;
    if (cut.entryPort->IsConnected())
        actions.push_back(std::make_unique<Utility::QDisconnectBoth>(cut.entryPort));
    actions.push_back(std::make_unique<Deletion>(Utility::CollectRunObjects(openEnd, cut.segment)));
    actions.push_back(std::make_unique<Utility::QSetPortPosition>(cut.segment, cut.entryPort, point));
    return actions;
}

}  // namespace

void PostRoutingForRigidsAction::Perform(Utility::MepPortPair& route, const Topology::PortRef& targetPort)
{
    // The action starts out as refused, so that the early return and a target that is not a rigid
    // segment already have a reason. Success does not clear it, so the error means something only
    // while `performed` is false.
    performed = Refuse(ConnectionMessage::GeometryInconsistent);
    if (!route.first || !Ledra::Is<RigidSegment>(route.GetSecondOwner())) return;

    target = targetPort;
    if (!UnitManager(target->GetOwner()).IsEditable())
        Refuse(ConnectionMessage::NotEditable);
    else
        performed =
            MatchesTarget() && Ledra::Is<RigidSegment>(target->GetOwner()) && ConnectIntoRigidRun(route);
}

bool PostRoutingForRigidsAction::ConnectIntoRigidRun(Utility::MepPortPair& route)
{
    if (!CanFormCorner(route.second)) return Refuse(ConnectionMessage::GeometryInconsistent);
    result = BuildCornerFittings(route.second);
    // An empty result means that no fitting is needed or that one could not be created. Either way
    // the route may end here only if it already meets the target as it stands.
    if (result.IsEmpty()) return MeetsTarget(route.second);
    return AreFittingsSound() && CutRunsBack(route);
}

/// The route must end on the target's axis without doubling back, and the sides of the two must line up.
bool PostRoutingForRigidsAction::CanFormCorner(const ConstPortRef& routeEnd) const
{
    // The axis points into the target's segment, against its port. With a port facing +X it runs
    // along -X: a route arriving along -X goes straight in, one along +Y turns by 90 degrees, and
    // one along +X would double back at 180 degrees and is refused.
    const auto targetAxis =
        Kelvra::InfiniteLine::InfiniteLineAlong(target->GetPosition(), -target->GetDirection());
    return targetAxis.Contains(routeEnd->GetPosition()) &&
           !Kelvra::IsEqualWithin(routeEnd->GetDirection().AngleTo(targetAxis.GetDirection()), Kelvra::Pi) &&
           GetLevelSection(routeEnd).IsOrientationCompatible(GetLevelSection(target));
}

OwnedRun PostRoutingForRigidsAction::BuildCornerFittings(const ConstPortRef& routeEnd) const
{
    const SectionFrame routeSection = GetLevelSection(routeEnd);
    const SectionFrame targetSection = GetLevelSection(target);
    const BasicPoint corner = routeEnd->GetPosition();
    const Vector3 arrival = routeEnd->GetDirection();
    const Vector3 departure = -target->GetDirection();

    // Both sections as they lie on the leg that gets the transition. The bend has the size of the other leg.
    const bool transitionFirst = routingData.GetTransitionRule() == TransitionRule::BeforeBend;
    // The transition goes on the route's leg or on the target's leg, depending on the rule. Take a
    // route of 400 by 200 and a target of 300 by 200. With the transition before the bend, the
    // bend is 300 by 200; otherwise the bend keeps 400 by 200 and the reduction follows it.
    SectionFrame from = transitionFirst ? routeSection : routeSection.OrientedAlong(targetSection);
    SectionFrame to = transitionFirst ? targetSection.OrientedAlong(routeSection) : targetSection;
    const SectionFrame bendSection = transitionFirst ? to : routeSection;
    from.AlignWidthVectorTo(to);
    to.AlignWidthVectorTo(from);

    // Without a fitting that the corner needs there is nothing to end the route with.
    BendRef bend;
    OwnedRun ownedBend;
    if (const double angle = arrival.AngleTo(departure); !Kelvra::IsZeroWithin(angle)) {
        const Vector3 turn = GetDirectionInPlane(corner, arrival, corner + departure);
        bend = CreateBend(routingData, subtypeTable, {corner, arrival, turn}, GetBendSize(bendSection, turn),
                          angle);
        if (!bend) return {};
        ownedBend = OwnedRun(bend);
        // The bend is located by its inlet, one leg before the corner. With the corner at x = 0,
        // arrival along +X and a leg of 150, it stands at x = -150.
        bend->SetLocation(corner - arrival * bend->GetLegLength(0));
    }

    TransitionRef transition;
    if (routeSection.NeedsTransitionTo(targetSection)) {
        transition = Utility::CreateDefaultTransition(subtypeTable);
        if (!transition) return {};
        // Without a bend the transition starts at the corner itself. Before a bend it must end at
        // the inlet, so it starts its own length earlier: an inlet at -150 and a length of 300
        // give -450. After a bend it starts at the outlet and follows the new direction.
        Stance stance{corner, arrival, from.widthVector};
        if (bend && transitionFirst)
            stance.location = bend->GetLocation() - arrival * transition->GetStraightLength();
        else if (bend)
            stance = {bend->GetPort(1)->GetPosition(), bend->GetPort(1)->GetDirection(), to.widthVector};
        SetUpTransition(transition, routingData, stance, from.GetSize(), to.GetSize());
    }
    return JoinFittings(std::move(ownedBend), OwnedRun(transition), routingData.GetTransitionRule());
}

bool PostRoutingForRigidsAction::AreFittingsSound()
{
    if (!Utility::ChainHasNoVerticalProfiledPort(result.ports) ||
        !Utility::CheckChainConnections(result.ports))
        return Refuse(ConnectionMessage::GeometryInconsistent);
    // Only the fit is asked for, not the position: the target's end does not reach the fittings
    // until its run has been cut back.
    return FitsTarget(result.ports.second);
}

/// The route is cut at once, the target's run by `Finish`.
bool PostRoutingForRigidsAction::CutRunsBack(Utility::MepPortPair& route)
{
    const BasicPoint fittingsStart = result.ports.first->GetPosition();
    const BasicPoint fittingsEnd = result.ports.second->GetPosition();

    // Both cuts are located and approved before either is made, because the route's cut below
    // cannot be taken back.
    const std::optional<RunLocation> routeCut = LocateCut(fittingsStart, route.second);
    if (!routeCut) return Refuse(ConnectionMessage::LastSegmentTooShort);
    const std::optional<RunLocation> targetCut = LocateCut(fittingsEnd, target);
    if (!targetCut) return Refuse(ConnectionMessage::TargetSegmentTooShort);
    if (!MayCutTargetRun(*targetCut)) return false;

    // The plan needs the old end of the run, so it is made before `target` moves on. Afterwards
    // the target is the port at the cut, as the old end may be gone once the queue has run.
    queue = PlanCut<Utility::QDeleteAlreadyInDatabase>(target, *targetCut, fittingsEnd);
    target = targetCut->entryPort;
    touchedObjects.push_back(targetCut->segment);

    Utility::ExecuteQueuedActions(
        PlanCut<Utility::QDeleteNotInDatabase>(route.second, *routeCut, fittingsStart));
    // The cut may have deleted the route's last elements together with its end port, so the new
    // open end is looked up from the start.
    if (route.HasOnlyFirst()) route.FollowChainToOpenEnd();
    return true;
}

/// Every segment that the cut reaches must be editable, and no take-off may lose its seat.
bool PostRoutingForRigidsAction::MayCutTargetRun(const RunLocation& cut)
{
    const UnitManager shortened(cut.segment, cut.entryPort);
    const std::vector<MEPObjectRef> removed = Utility::CollectRunObjects(target, cut.segment);

    const auto isEditable = [](const MEPObjectRef& segment) { return UnitManager(segment).IsEditable(); };
    if (!shortened.IsEditable() || !std::ranges::all_of(removed, isEditable))
        return Refuse(ConnectionMessage::NotEditable);
    // This comes after the editing checks, so a run that is both locked and too short is reported
    // as not editable.
    if (!LeavesClaimedPart(cut, removed, result.ports.second->GetPosition()))
        return Refuse(ConnectionMessage::TargetSegmentTooShort);

    const auto carriesTakeOff = [](const MEPObjectRef& segment) {
        return !UnitManager(segment).GetTakeOffs().empty();
    };
    const BasicPoint oldEnd = cut.entryPort->GetPosition();
    // Take-offs on the shortened segment are measured from the end being cut. If it loses 800, a
    // take-off 500 from that end is cut off and one at 1000 keeps its seat. On segments that are
    // removed entirely, a single take-off is enough to refuse.
    const double lostLength = oldEnd.DistanceTo(result.ports.second->GetPosition());
    const auto isCutOff = [&](const Utility::ConstTakeOffRef& takeOff) {
        return Kelvra::IsLessWithin(oldEnd.DistanceTo(shortened.GetTakeOffPosition(takeOff)), lostLength,
                                    Kelvra::FineTolerance);
    };
    if (std::ranges::any_of(removed, carriesTakeOff) ||
        std::ranges::any_of(shortened.GetTakeOffs(), isCutOff))
        return Refuse(ConnectionMessage::TakeOffSegmentTooShort);
    return true;
}

/// A route that returns to the segment it started from cuts that segment at both ends; the two cuts must not
/// cross.
bool PostRoutingForRigidsAction::LeavesClaimedPart(const RunLocation& cut,
                                                   const std::vector<MEPObjectRef>& removed,
                                                   const BasicPoint& cutPoint) const
{
    if (!claimedByStart) return true;
    const MEPObjectRef claimed(claimedByStart->segment);
    // The start still needs its segment, so the cut may not delete it.
    if (std::ranges::find(removed, claimed) != removed.end()) return false;
    if (cut.segment != claimedByStart->segment) return true;

    const BasicPoint& start = claimedByStart->from;
    // The start already shortens the segment from this end, so the target's cut must come from the
    // opposite one.
    if (cut.entryPort->GetPosition().IsCoincident(start)) return false;
    // Both distances are measured from the start's end. If the start takes over 300, a cut at 800
    // leaves a piece between them and a cut at 200 would cross the claim. A cut at exactly 300 is
    // still accepted.
    return !Kelvra::IsLessWithin(start.DistanceTo(cutPoint), start.DistanceTo(claimedByStart->upTo),
                                 Kelvra::FineTolerance);
}

}  // namespace Routing
