#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"

namespace Routing {

/// The length of a project segment that a route's start takes over, measured from the segment's end at `from`
/// to `upTo`. A route that ends on the same segment must leave it alone.
struct ClaimedPart {
    Utility::RigidSegmentRef segment;
    Kelvra::BasicPoint from;
    Kelvra::BasicPoint upTo;
};

}  // namespace Routing
