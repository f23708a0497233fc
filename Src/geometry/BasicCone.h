#pragma once

#include "geometry/InfiniteLine.h"

#include <vector>

namespace Kelvra {

/// One nappe of a cone: the rays from the apex at the half-angle to the axis.
class BasicCone {
public:
    struct Intersection {
        std::vector<BasicPoint> points;
        /// Set, in place of points, when the line lies on the cone. It runs away from the apex.
        std::optional<InfiniteLine> line;
    };

    BasicCone(const BasicPoint& apex, const Vector3& axis, double halfAngle)
        : apex(apex), axis(axis.Normalized()), halfAngle(halfAngle)
    {
    }

    Intersection IntersectLine(const InfiniteLine& line) const;

private:
    BasicPoint apex;
    Vector3 axis;
    double halfAngle;
};

}  // namespace Kelvra
