#pragma once

#include "geometry/BasicPoint.h"

#include <vector>

namespace Utility {

/// A straight piece of line in model coordinates.
struct Sector3D {
    Kelvra::BasicPoint begin;
    Kelvra::BasicPoint end;
};

inline void AddSector3D(std::vector<Sector3D>& sectors, const Kelvra::BasicPoint& a,
                        const Kelvra::BasicPoint& b)
{
    sectors.push_back({a, b});
}

/// The pieces of the sectors that the model does not hide in the 3D window.
std::vector<Sector3D> RemoveHiddenLines(const std::vector<Sector3D>& sectors);

}  // namespace Utility
