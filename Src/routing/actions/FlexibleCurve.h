#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/Refs.h"
#include "topology/Port.h"

#include <vector>

namespace Routing {

/// The axes of a port that stands face to face with this one.
Topology::PortAxes GetFacingAxes(const Topology::ConstPortRef& port);

/// The axes of the two ports of a flexible duct.
struct CurveEnds {
    Topology::PortAxes start;
    Topology::PortAxes end;
};

/// For a duct through the points. Its start is free, and so is its end unless there is a port to meet.
CurveEnds ComputeCurveEnds(const std::vector<Kelvra::BasicPoint>& points,
                           const Topology::ConstPortRef& portToMeet = {});

/// Turns an end of a flexible duct to face the rigid port. Its other end follows the new curve if it is free.
void AlignFlexibleEnd(const Topology::PortRef& end, const Topology::ConstPortRef& rigidPort,
                      bool keepOtherEnd = false);

}  // namespace Routing
