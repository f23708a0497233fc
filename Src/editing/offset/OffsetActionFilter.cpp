/*
 * Replaces the cursor point by its projection on the slide line or offset plane, so that the
 * offset measured from `previous` is one the engine can accept.
 */
#include "editing/offset/OffsetActionFilter.h"

#include "editing/offset/OffsetLimits.h"
#include "geometry/InfiniteLine.h"
#include "utility/DatabaseContext.h"

namespace Editing {

using Kelvra::BasicPoint;
using Kelvra::UnitZ;
using Kelvra::Vector3;

void OffsetActionFilter::Filter(BasicPoint& previous, BasicPoint& point)
{
    const std::optional<Vector3>& slide = engine.GetSlideDirection();
    if (Utility::Is3DDatabase() || engine.GetPlaneNormal().IsParallel(UnitZ)) {
        point = slide ? previous + slide->ProjectionOf(point - previous)
                      : engine.GetOffsetPlane().ProjectPoint(point);
    } else if (!slide || slide->IsParallel(UnitZ)) {
        // Neither case can be entered in plan, so the offset stays zero.
        point = previous;
    } else {
        // In plan the cursor has no height of its own.
        point = previous + slide->InPlan().Normalized().ProjectionOf(point - previous);
        // From the origin with slide (1, 0, 1), a cursor at (3, 4, 0) is first projected to (3, 0,
        // 0) and then raised to (3, 0, 3).
        point.z = Kelvra::InfiniteLine::InfiniteLineAlong(previous, *slide).GetElevationAt(point.x, point.y);
    }
}

}  // namespace Editing
