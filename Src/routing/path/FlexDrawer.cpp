/*
 * Previews the flexible duct as an outline through the path's curve points and the cursor, held to
 * the end directions stored in the path.
 */
#include "routing/path/FlexDrawer.h"

#include "routing/path/FlexRouteSegments.h"
#include "utility/DatabaseContext.h"
#include "utility/feedback/FlexOutlineDrawer.h"

namespace Routing {

FlexDrawer::FlexDrawer(const FlexRouteSegments& path, double width)
    : path(path), width(width), in3D(Utility::Is3DDatabase())
{
}

void FlexDrawer::Draw(const Kelvra::BasicPoint& /*start*/, const Kelvra::BasicPoint& current)
{
    FlexRouteSegments::Points points = path.GetCurvePoints();
    // A borrowed tail already carries the curve on, so the cursor is left out. A cursor on the
    // last point is skipped too, as it would double that point.
    if (!path.HasTail() && (points.empty() || !points.back().IsCoincident(current)))
        points.push_back(current);

    Utility::FlexOutlineDrawer outline(points, width, /*hideLines=*/in3D);
    outline.SetStartFrame(path.GetStartAxes().direction, path.GetStartAxes().widthDirection);
    outline.SetEndFrame(path.GetEndAxes().direction, path.GetEndAxes().widthDirection);
    outline.DrawPath();
}

}  // namespace Routing
