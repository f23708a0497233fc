/*
 * Binds each side of a dragged node to the neighbour at its far end, keeps the section of the
 * trial bend in step with its legs, and rejoins the chains at the drop point. BindSide has to come
 * first, since RefitFarEnd and ClassifyNodeTarget read the neighbour without testing that it is
 * there. The kind that ClassifyNodeTarget returns then tells ReconnectSides, where the node has no
 * bend, whether the chains meet a neighbour's port, each other or nothing.
 */
#include "editing/nodes/NodeEditSides.h"

#include "objectmodel/fittings/Bend.h"
#include "routing/filters/AngleTests.h"
#include "topology/Port.h"

namespace Editing {

using namespace Kelvra;
using Routing::IsFlat;

void BindSide(NodeEditSide& side, bool elevate)
{
    NodeEditChain& chain = side.chain;
    const NodeEditNeighbour& neighbour = side.neighbour.emplace(chain, side.GetFarIndex(), elevate);
    chain.SetMode(StretchMode::KeepInPlace);
    chain.SetFirstMark(neighbour.GetCorner());
    chain.SetSecondMark(neighbour.GetCorner());

    // A chain that swings within an upright plane may pass the vertical, and must not turn round in plan
    // then.
    const Vector3 axis = chain.GetAxialPoint(1) - chain.GetEndPoint(0);
    // A level normal means an upright plane. The zero test guards the case without a plane, where
    // the direction would mean nothing.
    const Vector3 normal = GetBendPlaneNormal(neighbour.GetBend());
    const bool bendStandsUpright = !normal.IsZero() && IsFlat(normal);
    if (bendStandsUpright && normal.IsPerpendicular(axis)) chain.ChangeReferenceDirection(normal);
    chain.SetPlanTurn(bendStandsUpright || axis.IsVertical()
                          ? Transformation::PlanTurn::UnlessPerpendicularToY
                          : Transformation::PlanTurn::Always);
}

void RefitFarEnd(NodeEditSide& side)
{
    side.chain.SetOuterPort(side.GetFarIndex(), side.neighbour->GetNearPort());
    // The end that is kept is the far one, which has just been given its port: with endIndex 1 the
    // far index is 0, hence KeepFromEnd0. Port and mode must both be set before Fit.
    side.chain.SetMode(side.GetFarIndex() == 0 ? StretchMode::KeepFromEnd0 : StretchMode::KeepFromEnd1);
    side.chain.Fit();
}

void NodeEditSides::AlignWorkingCopySection(const std::optional<BasicPoint>& node)
{
    if (!pair.workingCopy) return;

    const auto legOf = [&](const NodeEditSide& side) {
        return node ? *node - side.GetFarAxialPoint() : side.GetLegDirection();
    };
    const Vector3 first = legOf(sides[0]);
    const Vector3 second = legOf(sides[1]);
    // Parallel legs span no plane, so their cross product below could not tell where the width
    // lies.
    if (first.IsParallel(second)) return;

    // Read once, before the first exchange, so that later calls still measure from the section the
    // bend began with.
    if (!widthAxis) widthAxis = pair.workingCopy->GetWorldPositionAxes().second;
    // The run at port 0 has carried its section round as it swung, and the bend's section must meet it.
    const Vector3 width = sides[0].chain.TurnAsMoved(*widthAxis);
    if (IsFlat(first) && IsFlat(second) && !width.IsVertical()) return;
    if (pair.workingCopy->GetConstPort(0)->GetShape() == Topology::Shape::Circle) return;

    // With legs along X and Z the cross product lies along Y: a width along Y sticks out of the
    // bend's plane and calls for the exchange, while one along X lies in the plane and does not.
    const bool widthLeavesPlane = !width.IsPerpendicular(first.Cross(second));
    // Each trial position calls this again, so the section is exchanged only when the answer
    // differs from the state it is already in.
    if (widthLeavesPlane == sectionSwapped) return;
    SwapBendSection(pair.workingCopy);
    sectionSwapped = widthLeavesPlane;
}

NodeTarget ClassifyNodeTarget(const NodeEditSides& sides, const BasicPoint& start, const BasicPoint& target)
{
    if (target.IsCoincident(start)) return NodeTarget::Start;
    if (target.IsCoincident(sides[0].neighbour->GetInitialCorner())) return NodeTarget::Neighbour0;
    if (!sides.HasBothSides()) return NodeTarget::Ordinary;
    // Read only after the test for both sides, as a free end has no side 1.
    if (target.IsCoincident(sides[1].neighbour->GetInitialCorner())) return NodeTarget::Neighbour1;
    if (sides[0].chain.IsCollapsed() || sides[1].chain.IsCollapsed()) return NodeTarget::Ordinary;

    const Vector3 arriving = (target - sides[0].GetFarAxialPoint()).Normalized();
    const Vector3 leaving = (sides[1].GetFarAxialPoint() - target).Normalized();
    // Codirectional, not merely parallel: with far ends at 0 and 10 on a line, a target at 4 is
    // between them, but at 12 the second direction points back and the target is Ordinary.
    return arriving.IsCodirectional(leaving) ? NodeTarget::BetweenFarEnds : NodeTarget::Ordinary;
}

std::optional<std::size_t> GetVanishingSide(NodeTarget kind)
{
    if (kind == NodeTarget::Neighbour0) return 0;
    if (kind == NodeTarget::Neighbour1) return 1;
    return std::nullopt;
}

void ReconnectSides(NodeEditSides& sides, NodeTarget kind, const BasicPoint& target)
{
    if (sides.pair.bend) {
        for (const int index : {0, 1})
            sides[index].chain.SetOuterPort(sides[index].endIndex, sides.pair.bend->GetConstPort(index));
    } else if (const auto vanishing = GetVanishingSide(kind); vanishing && sides.HasBothSides()) {
        NodeEditSide& gone = sides[*vanishing];
        NodeEditSide& kept = sides[1 - *vanishing];
        // The kept chain takes over the port that the vanished chain was connected to, so the run
        // closes up without it.
        kept.chain.SetOuterPort(kept.endIndex, gone.neighbour->GetNearPort());
        // Both ends now coincide, and without outer ports the chain no longer connects to
        // anything.
        gone.chain.MoveEndPoint(1, gone.chain.GetEndPoint(0));
        for (const int end : {0, 1}) gone.chain.SetOuterPort(end, nullptr);
    } else {
        // Chains that are joined at the node without a bend reach each other there, as they would a fitting:
        // a free end there would be laid along an axis that the run lies a hair off, beside the other chain.
        const bool chainsMeet =
            sides.HasBothSides() && (kind == NodeTarget::Start || kind == NodeTarget::BetweenFarEnds);
        for (std::size_t index = 0; index < sides.GetCount(); ++index) {
            NodeEditSide& side = sides[index];
            ConstPortRef meeting;
            if (chainsMeet) meeting = sides[1 - index].chain.GetEndPort(sides[1 - index].endIndex);
            side.chain.SetOuterPort(side.endIndex, meeting);
            side.chain.MoveEndPoint(side.endIndex, target);
        }
    }
}

std::pair<ConstPortRef, ConstPortRef> GetSideEndPorts(const NodeEditSides& sides, std::size_t side)
{
    if (side >= sides.GetCount() || sides[side].chain.IsCollapsed()) return {};
    const NodeEditSide& chainSide = sides[side];
    return {chainSide.chain.GetEndPort(chainSide.GetFarIndex()),
            chainSide.chain.GetEndPort(chainSide.endIndex)};
}

}  // namespace Editing
