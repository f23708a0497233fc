#pragma once

#include "standin/core/Vector.h"

namespace Standin {

/// Where an element stands: its local x axis is mirrored first, then it is turned about z, then moved.
struct Placement {
    Coord3 location;     ///< z is the elevation above project zero
    double angle = 0.0;  ///< radians
    bool mirrored = false;

    Coord3 VectorToProject(Coord3 local) const
    {
        const double x = mirrored ? -local.x : local.x;
        const double cos = std::cos(angle);
        const double sin = std::sin(angle);
        return {x * cos - local.y * sin, x * sin + local.y * cos, local.z};
    }
    Coord3 ToProject(Coord3 local) const { return location + VectorToProject(local); }
};

/// A straight line between two points.
struct Line {
    Coord3 start;
    Coord3 end;
};

}  // namespace Standin
