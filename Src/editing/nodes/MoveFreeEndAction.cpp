/*
 * Drags the free end of a segment, with the chain behind it as the single side. FindLoci stores
 * the free port under the pick in freePort, which PrepareSides needs, so it has to succeed first.
 * The elevating variant takes the same path in a 3D database, with its own filter.
 */
#include "editing/nodes/MoveFreeEndAction.h"

#include "editing/nodes/NeighbourJoin.h"
#include "editing/nodes/NodeFilters.h"
#include "editing/nodes/NodeFreedom.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"

namespace Editing {

MoveFreeEndAction::MoveFreeEndAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : BendActionBase(pick, clickPoint), segment(ObjectModel::RigidSegment::CastFrom(GetPickedObject()))
{
}

std::optional<Kelvra::LocusPair> MoveFreeEndAction::FindLoci()
{
    freePort = segment && IsHotspotPicked() ? FindPickedFreePort() : nullptr;
    if (!freePort) return std::nullopt;

    // A plan pick need not match the level, so the port supplies the exact point.
    clickPoint = freePort->GetPosition();
    const NodeEditChain chain = MakeChain(freePort);
    return FindNodeFreedom(clickPoint, IsElevate(), {&chain}, {chain.GetOuterPort(1)});
}

/// In the plan the ends of a riser cannot be told apart.
ConstPortRef MoveFreeEndAction::FindPickedFreePort() const
{
    if (Utility::Is3DDatabase()) return segment->FindConstPortAt(clickPoint, /*onlyFree=*/true);
    if (!Utility::IsFloorPlanDatabase() || segment->GetWorldPositionAxes().first.IsVertical()) return nullptr;

    const std::vector<ConstPortRef> ports =
        segment->CollectConstPortsAtPlanPoint(clickPoint, /*onlyFree=*/true);
    // Two free ports on one plan point would leave the choice open, so a single hit is required.
    return ports.size() == 1 ? ports.front() : nullptr;
}

bool MoveFreeEndAction::PrepareSides()
{
    // Starting at the opposite port makes the chain run towards the free end, which becomes its
    // end 1.
    sides.AddSide(MakeChain(segment->GetConstOppositePort(freePort)), 1);
    return true;
}

std::unique_ptr<Utility::IFilter> MoveFreeEndAction::MakeNodeFilter(UI::StatusBarPrompt& prompt)
{
    return std::make_unique<MoveFreeEndFilter>(sides, *loci, prompt);
}

/// Dropped on the corner of the last bend, the end takes the last run and that bend away.
bool MoveFreeEndAction::HandleSpecialTarget(NodeTarget kind)
{
    NodeEditSide& side = sides[0];
    // The kind is tested first because joining changes the neighbour even when it fails. With the
    // second neighbour null, the far end index alone counts.
    return kind == NodeTarget::Neighbour0 &&
           JoinChainAtNeighbours({.chain = side.chain,
                                  .neighbours = {&*side.neighbour, nullptr},
                                  .endIndices = {side.GetFarIndex(), side.endIndex}});
}

std::optional<Kelvra::LocusPair> ElevateFreeEndAction::FindLoci()
{
    return Utility::Is3DDatabase() ? MoveFreeEndAction::FindLoci() : std::nullopt;
}

std::unique_ptr<Utility::IFilter> ElevateFreeEndAction::MakeNodeFilter(UI::StatusBarPrompt& prompt)
{
    return std::make_unique<ElevateFreeEndFilter>(sides, *loci, prompt);
}

}  // namespace Editing
