/*
 * Lets the user drag a point on an input plane and answers where the filters leave it. Run sets
 * the plane on the host, hands the drawer, tracker and filters to the interactor, and clears the
 * plane again whether the input was accepted or not. The filter list comes ready from the caller,
 * which can begin it with AddNodeDragFilters.
 */
#include "editing/NodeDrag.h"

#include "editing/ElevateActionTracker.h"
#include "editing/InputPlaneWrapper.h"
#include "editing/ProjectionFilters.h"
#include "routing/filters/ResetMessageFilter.h"
#include "utility/DatabaseContext.h"
#include "utility/input/FilterStack.h"
#include "utility/input/HostInputPlane.h"
#include "utility/input/UserInteractor.h"

namespace Editing {

std::optional<Kelvra::BasicPoint> NodeDrag::Run() const
{
    InputPlaneWrapper plane(start, planeNormal);
    if (!plane.SetHostInputPlane()) return std::nullopt;

    const ElevateActionTracker tracker(start);
    Utility::FilterStackAdapter filter(filters);
    Utility::UserInteractor interactor(drawer, elevate ? tracker.GetTracker() : nullptr, &filter);
    if (Utility::Is3DDatabase()) interactor.Attach(&plane);

    Kelvra::BasicPoint from = start;
    Kelvra::BasicPoint target = start;
    const InputResult result = interactor.GetLine(from, target, "");
    interactor.Detach(&plane);
    Utility::ClearHostInputPlane();
    return result == InputResult::Accepted ? std::optional(target) : std::nullopt;
}

void AddNodeDragFilters(Utility::FilterList& filters, UI::StatusBarPrompt& prompt,
                        const Kelvra::BasicPoint& start, bool elevate)
{
    // With `start` and the previous point at (2, 3, 1) and the cursor at (5, 7, 4), an elevation
    // gives (2, 3, 4) and a level drag (5, 7, 1).
    if (elevate)
        filters.Emplace<ZLineFilter>();
    else
        filters.Emplace<XYPlaneFilter>(start.z);
    filters.Emplace<Routing::ResetMessageFilter>(prompt);
}

}  // namespace Editing
