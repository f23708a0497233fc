#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"

#include <cstddef>
#include <memory>

namespace QuadTree {

/// A spatial index of boxes, which are numbered from 0 in the order of inserting.
class OctTree {
public:
    OctTree();
    ~OctTree();

    void Insert(const VM::Box3& box);
    /// The boxes that meet or touch this one, in ascending order.
    VM::Array<std::size_t> Query(const VM::Box3& box) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree;
};

}  // namespace QuadTree
