#pragma once

#include "geometry/BasicPoint.h"
#include "routing/run/RoutingLoopContext.h"

namespace Routing {

/// Tells whether the user could go on from the end of a new segment, in the current view.
class SegmentPlaneCheck {
public:
    explicit SegmentPlaneCheck(const RoutingLoopContext& context) : context(context) {}

    bool IsInterpretable(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to) const;

private:
    const RoutingLoopContext& context;
};

}  // namespace Routing
