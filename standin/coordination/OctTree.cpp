/*
 * Finds the boxes that meet a given box, through an R-tree. Insert collects boxes, and the first
 * Query after it packs them; results are positions in the order of insertion.
 */
#include "host/coordination/OctTree.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <algorithm>
#include <optional>

namespace QuadTree {
namespace {

namespace geometry = boost::geometry;
using Point = geometry::model::point<double, 3, geometry::cs::cartesian>;
using Box = geometry::model::box<Point>;
using Entry = std::pair<Box, std::size_t>;

Box ToBox(const VM::Box3& box)
{
    return {{box.xMin, box.yMin, box.zMin}, {box.xMax, box.yMax, box.zMax}};
}

}  // namespace

/// The tree is packed from all entries at the first query, which is faster than growing it.
struct OctTree::Tree {
    std::vector<Entry> entries;
    std::optional<geometry::index::rtree<Entry, geometry::index::quadratic<16>>> packed;
};

OctTree::OctTree() : tree(std::make_unique<Tree>()) {}

OctTree::~OctTree() = default;

void OctTree::Insert(const VM::Box3& box)
{
    // The number of boxes so far becomes the index of the new one, starting at 0. The packed tree
    // lacks the box, so it is dropped.
    tree->entries.emplace_back(ToBox(box), tree->entries.size());
    tree->packed.reset();
}

VM::Array<std::size_t> OctTree::Query(const VM::Box3& box) const
{
    if (!tree->packed) tree->packed.emplace(tree->entries);
    std::vector<Entry> entries;
    // Boxes that merely touch count as intersecting.
    tree->packed->query(geometry::index::intersects(ToBox(box)), std::back_inserter(entries));

    VM::Array<std::size_t> found;
    for (const Entry& entry : entries) found.push_back(entry.second);
    // The tree promises no order of results; sorting makes it the order of insertion.
    std::ranges::sort(found);
    return found;
}

}  // namespace QuadTree
