#pragma once

#include "geometry/BasicLine.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The tests that keep the control points of a flexible duct sound, while it is routed or edited.
namespace Routing {

/// Closer than this, in metres, a point lies on another or on a line.
constexpr double FlexPathTolerance = 0.001;

/// Rays on which a control point would fold the path back onto itself.
class FlexPathChecker {
public:
    /// The ray from `a` through `b`; nothing when they coincide.
    void AddSegment(const Kelvra::BasicPoint& a, const Kelvra::BasicPoint& b);
    /// The start of a ray does not count.
    bool IsOnPath(const Kelvra::BasicPoint& point) const;

private:
    std::vector<Kelvra::BasicLine> lines;
};

/// Whether the point lies on a vertex other than the one at `skipIndex`.
bool IsDuplicateVertex(std::span<const Kelvra::BasicPoint> polyline, const Kelvra::BasicPoint& point,
                       std::optional<std::size_t> skipIndex = std::nullopt);

/// Whether a vertex from the index `first` on lies on any other.
bool HasCoincidentVertices(std::span<const Kelvra::BasicPoint> polyline, std::size_t first);

bool IsPolylineShorterThan(std::span<const Kelvra::BasicPoint> polyline, double length);

}  // namespace Routing
