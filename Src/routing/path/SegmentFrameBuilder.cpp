/*
 * Turns a pair of picked points into a segment's box and sets the routing alignment to suit.
 */
#include "routing/path/SegmentFrameBuilder.h"

#include "routing/CurrentRoutingData.h"
#include "routing/path/RouteSegments.h"

namespace Routing {

SectionBox SegmentFrameBuilder::Build(Kelvra::BasicPoint from, Kelvra::BasicPoint to)
{
    // Read before the reset below, so the riser itself still runs along the former alignment.
    const int alignment = routingData.GetAlignment();
    const bool vertical = Kelvra::IsVerticalPair(from, to);
    if (vertical) {
        routingData.SetAlignment(CentreAlignment);
        // Snapping to the path's node and sharing its x and y makes a nearly vertical pair exactly
        // vertical.
        from = path.GetCurrentNode(alignment);
        to = {from.x, from.y, to.z};
    }
    routingData.SetAlignmentEnabled(!vertical);
    return ComputeSectionFrameWithAzimuth(from, to, path.LastAzimuth(), routingData.GetSection(), alignment);
}

}  // namespace Routing
