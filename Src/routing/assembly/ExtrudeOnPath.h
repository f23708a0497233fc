#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/parameters/ElementParams.h"
#include "utility/References.h"

#include <vector>

namespace Routing {

/// Lays connected straights of the routing domain from start to end, outside the project, each with port 0
/// towards the start and none longer than the domain's limit. The length and location in `params` are not
/// read. Nothing is made of a path without length.
std::vector<Utility::MEPObjectRef> ExtrudeOnPath(const Kelvra::BasicPoint& start,
                                                 const Kelvra::BasicPoint& end,
                                                 Utility::RigidSegmentParams params);

/// Where the pieces start, and then `end`. A limit of 0 is none. The last two pieces share their length
/// equally where the last would be no longer than `minimum`.
std::vector<Kelvra::BasicPoint> DivideStraightPath(const Kelvra::BasicPoint& start,
                                                   const Kelvra::BasicPoint& end, double limit,
                                                   double minimum);

}  // namespace Routing
