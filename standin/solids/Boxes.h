#pragma once

#include "standin/core/Vector.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Standin {

constexpr double Infinity = std::numeric_limits<double>::infinity();

/// The box around nothing: it meets no box, and including a point gives that point's box.
constexpr Box3 EmptyBox{Infinity, Infinity, -Infinity, -Infinity, Infinity, -Infinity};

constexpr Coord3 LowCorner(const Box3& box)
{
    return {box.xMin, box.yMin, box.zMin};
}
constexpr Coord3 HighCorner(const Box3& box)
{
    return {box.xMax, box.yMax, box.zMax};
}
constexpr bool IsEmpty(const Box3& box)
{
    return box.xMin > box.xMax;
}

constexpr void Include(Box3& box, const Box3& other)
{
    box = {std::min(box.xMin, other.xMin), std::min(box.yMin, other.yMin), std::max(box.xMax, other.xMax),
           std::max(box.yMax, other.yMax), std::min(box.zMin, other.zMin), std::max(box.zMax, other.zMax)};
}
constexpr void Include(Box3& box, Coord3 point)
{
    Include(box, Box3{point.x, point.y, point.x, point.y, point.z, point.z});
}

constexpr Box3 BoxAround(std::span<const Coord3> points)
{
    Box3 box = EmptyBox;
    for (const Coord3& point : points) Include(box, point);
    return box;
}

constexpr Box3 Grown(const Box3& box, double by)
{
    return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by, box.zMin - by, box.zMax + by};
}

/// Whether the boxes share more than a face, an edge or a corner.
constexpr bool Overlap(const Box3& a, const Box3& b)
{
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax && a.zMin < b.zMax &&
           b.zMin < a.zMax;
}

}  // namespace Standin
