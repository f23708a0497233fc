#pragma once

#include <array>

namespace Editing {

class NodeEditChain;
class NodeEditNeighbour;

/// A chain that is to run straight from one neighbour to the other, because the node between them vanishes.
struct JoinRecord {
    NodeEditChain& chain;
    /// One of them may be null.
    std::array<NodeEditNeighbour*, 2> neighbours;
    /// The end of the chain that faces each.
    std::array<int, 2> endIndices;
};

/// Turns the neighbours towards each other and lays the chain between their corners; with a single neighbour
/// the chain collapses on its corner. Whatever the answer, they are left changed.
bool JoinChainAtNeighbours(const JoinRecord& record);

}  // namespace Editing
