#include "routing/planes/SegmentPlaneCheck.h"

#include "routing/path/RouteSegments.h"
#include "routing/path/SectionBox.h"
#include "routing/planes/InputCS.h"
#include "routing/run/PlacementContext.h"

namespace Routing {

bool SegmentPlaneCheck::IsInterpretable(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to) const
{
    const CurrentRoutingData& routingData = context.placement->routingData;
    const SectionBox frame = ComputeSectionFrameWithAzimuth(
        from, to, context.segments->LastAzimuth(), routingData.GetSection(), routingData.GetAlignment());
    return InputPlane(context.inputCS->GetPlaneMode(), {to, frame.GetVector(), frame.GetWidthDirection()})
        .Probe();
}

}  // namespace Routing
