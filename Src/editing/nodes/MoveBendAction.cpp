/*
 * Drags the corner of a bend that is connected at both ports, and removes the bend where the
 * target makes it needless. FindLoci checks the pick and moves clickPoint onto the exact corner;
 * PrepareSides then lays the two chains in sides, which the filter and the target handling share.
 * The elevating variant reuses this path with its own admission test and filter.
 */
#include "editing/nodes/MoveBendAction.h"

#include "editing/nodes/NeighbourJoin.h"
#include "editing/nodes/NodeFilters.h"
#include "editing/nodes/NodeFreedom.h"
#include "objectmodel/fittings/Bend.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"

namespace Editing {

using ObjectModel::Bend;

MoveBendAction::MoveBendAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : BendActionBase(pick, clickPoint), bend(Bend::CastFrom(GetPickedObject()))
{
}

std::optional<Kelvra::LocusPair> MoveBendAction::FindLoci()
{
    // The null test comes first because the other tests dereference the bend. A bend with a free
    // port is refused, and PrepareSides relies on that.
    if (!bend || !IsCornerPicked() || !GetPartner(0) || !GetPartner(1)) return std::nullopt;

    clickPoint = bend->GetControlPoint();
    const NodeEditChain first = MakeChain(GetPartner(0));
    const NodeEditChain second = MakeChain(GetPartner(1));
    return FindNodeFreedom(clickPoint, IsElevate(), {&first, &second},
                           {first.GetOuterPort(1), second.GetOuterPort(1)});
}

/// In the plan a vertical leg hides the corner.
bool MoveBendAction::IsCornerPicked() const
{
    if (!IsHotspotPicked()) return false;
    if (!Utility::IsFloorPlanDatabase()) return clickPoint.IsCoincident(bend->GetControlPoint());
    return clickPoint.IsCoincidentInPlan(bend->GetControlPoint()) &&
           bend->CollectConstPortsAtPlanPoint(clickPoint, /*onlyFree=*/false).empty();
}

ConstPortRef MoveBendAction::GetPartner(int portIndex) const
{
    return bend->GetConstPort(portIndex)->GetConnectedPortConst();
}

/// Both chains run in the direction of the bend: the first towards it, the second away from it.
bool MoveBendAction::PrepareSides()
{
    // Partner 0 faces the bend, so the chain starts at the opposite port of its owner. That puts
    // end 1 at the bend, where the second chain has its end 0.
    sides.AddSide(MakeChain(GetPartner(0)->GetOwner()->GetConstOppositePort(GetPartner(0))), 1);
    sides.AddSide(MakeChain(GetPartner(1)), 0);
    sides.pair = {Ledra::ConstCast(bend), Bend::CastFrom(bend->CloneElement())};
    changes.created.Add(sides.pair.workingCopy);
    return true;
}

std::unique_ptr<Utility::IFilter> MoveBendAction::MakeNodeFilter(UI::StatusBarPrompt& prompt)
{
    return std::make_unique<MoveBendFilter>(sides, *loci, prompt);
}

bool MoveBendAction::HandleSpecialTarget(NodeTarget kind)
{
    if (!CanDoWithoutBend(kind)) return false;
    RemoveBend();
    return true;
}

bool MoveBendAction::CanDoWithoutBend(NodeTarget kind)
{
    if (kind == NodeTarget::BetweenFarEnds) return GetPartner(0)->CheckCompatibility(GetPartner(1), {});

    const std::optional<std::size_t> vanishing = GetVanishingSide(kind);
    // With side 0 vanishing, chain 1 stretches its end 0 to neighbour 0 and keeps end 1 at
    // neighbour 1. Both chains run the same way, so {0, 1} fits either case.
    return vanishing && JoinChainAtNeighbours({.chain = sides[1 - *vanishing].chain,
                                               .neighbours = {&*sides[0].neighbour, &*sides[1].neighbour},
                                               .endIndices = {0, 1}});
}

/// A rectangular or oval bend that lies level cannot tilt.
std::optional<Kelvra::LocusPair> ElevateBendAction::FindLoci()
{
    if (!Utility::Is3DDatabase() || GetBendPlaneNormal(bend).IsVertical()) return std::nullopt;
    return MoveBendAction::FindLoci();
}

std::unique_ptr<Utility::IFilter> ElevateBendAction::MakeNodeFilter(UI::StatusBarPrompt& prompt)
{
    return std::make_unique<ElevateBendFilter>(sides, *loci, prompt);
}

}  // namespace Editing
