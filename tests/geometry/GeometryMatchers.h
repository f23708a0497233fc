#pragma once

#include "geometry/BasicPoint.h"

#include <gmock/gmock.h>

#include <ostream>
#include <random>

namespace Kelvra {

/// Matches a point or a vector.
MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << "it is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Vector3{arg.x - x, arg.y - y, arg.z - z}.IsZero(1e-6);
}

template <class PointOrVector>
auto IsAt(const PointOrVector& p)
{
    return IsAt(p.x, p.y, p.z);
}

/// Points and directions that are the same in every run.
class RandomGeometry {
public:
    double Number() { return std::uniform_real_distribution(-10.0, 10.0)(engine); }
    BasicPoint Point() { return {Number(), Number(), Number()}; }
    Vector3 Direction() { return Point().AsVector().Normalized(); }

private:
    std::mt19937 engine{1};
};

}  // namespace Kelvra
