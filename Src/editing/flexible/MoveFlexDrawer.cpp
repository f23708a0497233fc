/*
 * Draws the duct from a copy of the shared path, so that leaving out the dragged point on a
 * neighbour changes only the picture and not the state that the filters work on.
 */
#include "editing/flexible/MoveFlexDrawer.h"

#include "geometry/Tolerance.h"
#include "utility/feedback/FlexOutlineDrawer.h"

namespace Editing {

void MoveFlexDrawer::DrawTracking(const Kelvra::BasicPoint&, const Kelvra::BasicPoint&)
{
    FlexPath path = state.path;
    if (path.FindNeighbourAt(path.GetEditedPoint(), /*in3D=*/true, Kelvra::Tolerance))
        path.RemoveEditedPoint();

    Utility::FlexOutlineDrawer outline(path.points, width, /*hideLines=*/false);
    const auto& [start, end] = path.endAxes;
    // An end without axes gets no frame.
    if (start) outline.SetStartFrame(start->direction, start->widthDirection);
    if (end) outline.SetEndFrame(end->direction, end->widthDirection);
    outline.DrawPath();
}

}  // namespace Editing
