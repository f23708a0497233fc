#pragma once

#include "geometry/BasicPoint.h"

#include <array>
#include <optional>

namespace Kelvra {

/// A circle in plan.
class BasicCircle {
public:
    explicit BasicCircle(double radius, const BasicPoint& centre = {}) : centre(centre), radius(radius) {}

    /// Where the two tangents from p touch, the clockwise one first. None when p is not outside.
    std::optional<std::array<BasicPoint, 2>> GetTangentPoints(const BasicPoint& p) const;

private:
    BasicPoint centre;
    double radius;
};

}  // namespace Kelvra
