#pragma once

#include "geometry/GeometricLocus.h"
#include "utility/References.h"

#include <initializer_list>
#include <optional>

namespace Editing {

class NodeEditChain;

/// Where a node may go: on its level for a move, on its vertical for an elevation, and only as far as the
/// sections at the outer ports of its chains and those of their branches allow. Nothing when it cannot move
/// at all, which it also cannot without a run in each chain, or with a blocked element or a bend without one
/// of its ends beyond one.
std::optional<Kelvra::LocusPair> FindNodeFreedom(const Kelvra::BasicPoint& node, bool elevate,
                                                 std::initializer_list<const NodeEditChain*> chains,
                                                 std::initializer_list<ConstPortRef> outerPorts);

}  // namespace Editing
