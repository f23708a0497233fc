/*
 * Tests polylines for folding back, coinciding vertices and length, the first two within one
 * shared tolerance.
 */
#include "routing/filters/FlexPathChecker.h"

#include <algorithm>

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::PointClass;

void FlexPathChecker::AddSegment(const BasicPoint& a, const BasicPoint& b)
{
    // Two coinciding points give no direction for a ray.
    if (!a.IsCoincident(b, FlexPathTolerance)) lines.emplace_back(a, b);
}

bool FlexPathChecker::IsOnPath(const BasicPoint& point) const
{
    return std::ranges::any_of(lines, [&](const Kelvra::BasicLine& line) {
        const std::optional<PointClass> place = line.ClassifyPoint(point, FlexPathTolerance);
        return place && *place > PointClass::AtStart;
    });
}

bool IsDuplicateVertex(std::span<const BasicPoint> polyline, const BasicPoint& point,
                       std::optional<std::size_t> skipIndex)
{
    for (std::size_t index = 0; index < polyline.size(); ++index) {
        // An empty `skipIndex` differs from every index, so then no vertex is skipped.
        if (index != skipIndex && polyline[index].IsCoincident(point, FlexPathTolerance)) return true;
    }
    return false;
}

bool HasCoincidentVertices(std::span<const BasicPoint> polyline, std::size_t first)
{
    // Two vertices that both come before `first` are not compared with each other.
    for (std::size_t index = first; index < polyline.size(); ++index) {
        if (IsDuplicateVertex(polyline, polyline[index], index)) return true;
    }
    return false;
}

bool IsPolylineShorterThan(std::span<const BasicPoint> polyline, double length)
{
    // What is left after taking off the legs decides: 5 less legs of 2 and 2 leaves 1, so the
    // polyline is shorter. An exact match is not.
    for (std::size_t index = 1; index < polyline.size(); ++index)
        length -= polyline[index - 1].DistanceTo(polyline[index]);
    return length > 0.0;
}

}  // namespace Routing
