#pragma once

#include "routing/path/SectionBox.h"

namespace Routing {

class CurrentRoutingData;
class RouteSegments;

/// Makes the frame of the segment that a click adds to the path.
class SegmentFrameBuilder {
public:
    SegmentFrameBuilder(CurrentRoutingData& routingData, const RouteSegments& path)
        : routingData(routingData), path(path)
    {
    }

    /// After a riser the alignment is the centre and cannot be changed; any other segment frees it again.
    SectionBox Build(Kelvra::BasicPoint from, Kelvra::BasicPoint to);

private:
    CurrentRoutingData& routingData;
    const RouteSegments& path;
};

}  // namespace Routing
