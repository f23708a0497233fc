/*
 * Finds where a node may be dragged by cutting down a pair of loci through it. The outer ports and
 * the branches of each chain narrow the pair first, and the result is then intersected with the
 * level or the vertical that the action allows. Blocked elements, missing runs and a remainder of
 * no more than one point all end in no freedom.
 */
#include "editing/nodes/NodeFreedom.h"

#include "editing/nodes/BendGeometry.h"
#include "editing/nodes/NodeEditChain.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/Bend.h"
#include "routing/filters/AngleTests.h"
#include "topology/Port.h"
#include "utility/elements/Editability.h"

namespace Editing {
namespace {

using namespace Kelvra;
using Routing::IsFlat;

LocusPair MakeActionLoci(const BasicPoint& node, bool elevate)
{
    LocusPair loci(node);
    if (elevate) {
        // The planes across X and Y meet in the vertical line through the node, which is all that
        // an elevation may use.
        loci.primary.ConstrainToPlane(UnitX);
        loci.primary.ConstrainToPlane(UnitY);
    } else {
        loci.primary.ConstrainToPlane(UnitZ);
    }
    return loci;
}

LocusPair MakeEmptyLoci(const BasicPoint& node)
{
    LocusPair loci(node);
    // Both loci are emptied, so that neither leaves the node a way to move once the caller
    // intersects them.
    loci.primary.SetEmpty();
    loci.alternative.SetEmpty();
    return loci;
}

/// A rectangular or oval branch must keep a level side.
LocusPair MakeChainLoci(const NodeEditChain& chain, const BasicPoint& node, bool elevate)
{
    LocusPair loci(node);
    const Vector3 axis = (chain.GetAxialPoint(1) - chain.GetEndPoint(0)).Normalized().SnapToAxis();
    for (const ConstPortRef& port : chain.CollectBranchPorts()) {
        if (!port || !Topology::IsProfiled(port->GetShape())) continue;
        if (port->IsTilted()) return MakeEmptyLoci(node);

        const Vector3 normal = axis.Cross(port->GetDirection());
        if (elevate ? IsFlat(axis) : axis.IsVertical())
            loci.primary.ConstrainToPlane(normal);
        else if (!elevate && !IsFlat(axis) && !IsFlat(normal))
            return MakeEmptyLoci(node);
    }
    return loci;
}

/// The bend beyond a node turns with it, which one that its part has left without an end cannot.
bool IsBendWithoutEnd(const ConstMEPObjectRef& owner)
{
    return Ledra::Is<ObjectModel::Bend>(owner) && !ObjectModel::HasEndPorts(*owner);
}

}  // namespace

std::optional<LocusPair> FindNodeFreedom(const BasicPoint& node, bool elevate,
                                         std::initializer_list<const NodeEditChain*> chains,
                                         std::initializer_list<ConstPortRef> outerPorts)
{
    LocusPair allowed(node);
    for (const ConstPortRef& port : outerPorts) {
        if (port && Utility::IsElementBlocked(/*checkOwnership=*/true, port->GetOwner())) return std::nullopt;
        if (port && IsBendWithoutEnd(port->GetOwner())) return std::nullopt;

        const auto [normal, alternativeNormal] = GetNodePlaneNormal(port, elevate);
        // A zero normal sets no limit, and the locus stays as it is.
        if (!normal.IsZero()) allowed.primary.ConstrainToPlane(normal);
        if (!alternativeNormal.IsZero()) allowed.alternative.ConstrainToPlane(alternativeNormal);
    }
    for (const NodeEditChain* chain : chains) {
        // Checked before MakeChainLoci, which takes the axis from the chain's points.
        if (!chain->HasRun()) return std::nullopt;
        allowed.IntersectWith(MakeChainLoci(*chain, node, elevate));
    }

    LocusPair loci = MakeActionLoci(node, elevate);
    loci.IntersectWith(allowed);
    // Port planes across X and Y, for example, cut the level plane of a move down to the node
    // itself, which leaves nothing to drag along.
    if (loci.IsEmpty() || loci.HasSinglePoint()) return std::nullopt;
    return loci;
}

}  // namespace Editing
