/*
 * Keeps the path of a dragged flexible duct beside a saved copy of its initial state, so that a
 * join with another duct can be tried and taken back on every move.
 */
#include "editing/flexible/FlexNodeEditState.h"

#include "objectmodel/MEPObject.h"

#include <iterator>

namespace Editing {

using Kelvra::BasicPoint;

std::optional<BasicPoint> FlexPath::GetPointBeside(int steps) const
{
    // Signed, so that a step of -1 from index 0 gives -1 and is refused rather than wrapping
    // round.
    const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(editedIndex) + steps;
    if (index < 0 || index >= std::ssize(points)) return std::nullopt;
    return points[index];
}

std::optional<BasicPoint> FlexPath::FindNeighbourAt(const BasicPoint& point, bool in3D,
                                                    double tolerance) const
{
    for (const int step : {-1, 1}) {
        const std::optional<BasicPoint> neighbour = GetPointBeside(step);
        if (neighbour && (in3D ? point.IsCoincident(*neighbour, tolerance)
                               : point.IsCoincidentInPlan(*neighbour, tolerance)))
            return neighbour;
    }
    return std::nullopt;
}

// Leaves editedIndex as it was: it then names the following point, or none if the last was
// removed.
void FlexPath::RemoveEditedPoint()
{
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(editedIndex));
}

void FlexNodeEditState::JoinPath(const ConstMEPObjectRef& duct, const std::vector<BasicPoint>& points)
{
    if (!editedEndPort || points.size() < 2) return;

    path = saved;
    path.RemoveEditedPoint();
    const bool atStart = saved.editedIndex == 0;
    // If D of A B C D is dragged and P Q R joined, the path becomes A B C P Q R and index 3 names
    // the joint P. If A is dragged, it becomes P Q R B C D, and the index has to move to 2, the
    // joint R.
    path.points.insert(atStart ? path.points.begin() : path.points.end(), points.begin(), points.end());
    if (atStart) path.editedIndex = points.size() - 1;
    path.ductToMerge = duct;
}

void FlexNodeEditState::RestoreSaved()
{
    if (path.ductToMerge) path = saved;
}

}  // namespace Editing
