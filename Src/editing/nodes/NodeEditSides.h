#pragma once

#include "editing/nodes/NodeEditChain.h"
#include "editing/nodes/NodeEditNeighbour.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Editing {

/// One side of a dragged node: the chain that leaves the node, and the neighbour at its far end.
struct NodeEditSide {
    NodeEditSide(NodeEditChain chain, int endIndex) : chain(std::move(chain)), endIndex(endIndex) {}

    NodeEditChain chain;
    /// The end of the chain that meets the node.
    int endIndex;
    /// Set by `BindSide`.
    std::optional<NodeEditNeighbour> neighbour;

    int GetFarIndex() const { return OtherEnd(endIndex); }
    /// Where the leg through the node begins.
    Kelvra::BasicPoint GetFarAxialPoint() const { return chain.GetAxialPoint(GetFarIndex()); }
    /// Towards the node.
    Kelvra::Vector3 GetLegDirection() const { return chain.GetEndPoint(endIndex) - GetFarAxialPoint(); }
};

/// Finds the side's neighbour, and makes its chain ready to be dragged.
void BindSide(NodeEditSide& side, bool elevate);

/// Moves the far end of the chain from the neighbour's corner to its port.
void RefitFarEnd(NodeEditSide& side);

/// The bend at the node, and the copy that takes the trial angles. A new bend is its own copy.
struct BendCopyPair {
    BendRef bend;
    BendRef workingCopy;
};

/// Where a node was dropped.
enum class NodeTarget {
    Ordinary = 0,
    Start = 1,
    Neighbour0 = 2,  ///< on the initial corner of that neighbour
    Neighbour1 = 3,
    BetweenFarEnds = 4,  ///< on the straight line from one to the other
};

/// Everything that moves with a dragged node.
class NodeEditSides {
public:
    /// A free end has one side. A bend has two, at its ports 0 and 1.
    void AddSide(NodeEditChain chain, int endIndex) { sides.emplace_back(std::move(chain), endIndex); }
    std::size_t GetCount() const { return sides.size(); }
    NodeEditSide& operator[](std::size_t side) { return sides[side]; }
    const NodeEditSide& operator[](std::size_t side) const { return sides[side]; }
    auto begin() { return sides.begin(); }
    auto end() { return sides.end(); }
    auto begin() const { return sides.begin(); }
    auto end() const { return sides.end(); }
    bool HasBothSides() const { return sides.size() == 2; }

    /// Exchanges the width and the height of a rectangular or oval working copy when its plane has been
    /// turned upright, and back. Without a point the node is where the chains end.
    void AlignWorkingCopySection(const std::optional<Kelvra::BasicPoint>& node = std::nullopt);

    /// Empty for a free end, and once the bend has been given up.
    BendCopyPair pair;

private:
    std::vector<NodeEditSide> sides;
    bool sectionSwapped = false;
    /// That of the working copy before the edit.
    std::optional<Kelvra::Vector3> widthAxis;
};

NodeTarget ClassifyNodeTarget(const NodeEditSides& sides, const Kelvra::BasicPoint& start,
                              const Kelvra::BasicPoint& target);

/// The side that vanishes because the node was dropped on its neighbour, if any.
std::optional<std::size_t> GetVanishingSide(NodeTarget kind);

/// The ports of a side's chain at its far end and at the node; none for a missing side or a collapsed chain.
std::pair<ConstPortRef, ConstPortRef> GetSideEndPorts(const NodeEditSides& sides, std::size_t side);

/// Tells the chains what they are to connect to at the node, and moves their ends there.
void ReconnectSides(NodeEditSides& sides, NodeTarget kind, const Kelvra::BasicPoint& target);

}  // namespace Editing
