#include "editing/nodes/NeighbourJoin.h"

#include "editing/nodes/NodeEditChain.h"
#include "editing/nodes/NodeEditNeighbour.h"
#include "topology/Port.h"

namespace Editing {
namespace {

using Kelvra::BasicPoint;

/// Corners that are still moving after this many passes are taken never to settle.
constexpr int MaxPasses = 11;

bool PlaceNeighbourAtChainEnd(NodeEditNeighbour& neighbour, NodeEditChain& chain, int end)
{
    neighbour.RestoreInitial();
    const BasicPoint corner = neighbour.GetCorner();
    chain.MoveBothEndPoints(end, corner, corner);
    return neighbour.AdjustToNode(corner);
}

bool IsInNeighbourBendPlane(const NodeEditNeighbour& neighbour, const NodeEditChain& chain, int end)
{
    return GetBendPlaneNormal(neighbour.GetBend())
        .IsPerpendicular(chain.GetAxialPoint(end) - neighbour.GetCorner());
}

/// A rectangular bend that turns upright gives its ports the width of the straights it meets as their height,
/// so its port meets the chain's crosswise where their widths lie across each other.
bool AcceptsChainEnd(const NodeEditNeighbour& neighbour, const NodeEditChain& chain, int end)
{
    const ConstPortRef& port = neighbour.IsDropped() ? neighbour.GetFarPartner() : neighbour.GetNearPort();
    const ConstPortRef endPort = chain.GetEndPort(end);
    if (!port || !endPort) return true;
    const bool crosswise = port->GetWidthDirection().IsPerpendicular(endPort->GetWidthDirection());
    return port->CheckCompatibility(endPort, {.swapSizes = crosswise});
}

/// Turning one neighbour may move its corner, which changes the turn of the other.
bool SettleCorners(const JoinRecord& record)
{
    const auto& [chain, neighbours, ends] = record;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const std::array corners{neighbours[0]->GetCorner(), neighbours[1]->GetCorner()};
        chain.MoveBothEndPoints(ends[0], corners[0], corners[1]);
        const bool firstTurned = neighbours[0]->AdjustToNode(chain.GetAxialPoint(ends[1]));
        const bool secondTurned = neighbours[1]->AdjustToNode(chain.GetAxialPoint(ends[0]));
        if (corners[0].IsCoincident(neighbours[0]->GetCorner()) &&
            corners[1].IsCoincident(neighbours[1]->GetCorner()))
            return firstTurned && secondTurned;
    }
    return false;
}

}  // namespace

bool JoinChainAtNeighbours(const JoinRecord& record)
{
    const auto& [chain, neighbours, ends] = record;
    if (!neighbours[0] || !neighbours[1]) {
        const int only = neighbours[0] ? 0 : 1;
        return neighbours[only]->IsStraightAllowed() &&
               PlaceNeighbourAtChainEnd(*neighbours[only], chain, ends[only]);
    }

    for (NodeEditNeighbour* neighbour : neighbours) {
        if (neighbour->IsDropped() && !neighbour->IsStraightAllowed()) return false;
        neighbour->RestoreInitial();
    }
    if (!SettleCorners(record)) return false;

    for (const int side : {0, 1}) {
        if (!IsInNeighbourBendPlane(*neighbours[side], chain, OtherEnd(ends[side])) ||
            !AcceptsChainEnd(*neighbours[side], chain, ends[side]))
            return false;
    }
    return true;
}

}  // namespace Editing
