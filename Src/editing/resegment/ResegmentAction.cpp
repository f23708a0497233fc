/*
 * Lets the user drag a joint and leaves the geometry to a ResegmentEngine that lives for one drag.
 * The port is looked up from the click both when the action is offered and when it runs. While the
 * interactor asks for a point, the drawer tracks the cursor and shows the result; nothing is
 * applied unless a point is accepted.
 */
#include "editing/resegment/ResegmentAction.h"

#include "editing/resegment/ResegmentEngine.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/DatabaseContext.h"
#include "utility/input/UserInteractor.h"

namespace Editing {

void ResegmentDrawer::Draw(const Kelvra::BasicPoint& /*start*/, const Kelvra::BasicPoint& current)
{
    engine.Track(current);
    engine.DrawFeedback();
}

bool ResegmentAction::IsApplicable(bool wholeElement)
{
    return !wholeElement && !pick.IsOnNeig() && ResegmentEngine::CanResegmentAt(FindPickedPort());
}

ErrorCode ResegmentAction::Execute()
{
    const ConstPortRef port = FindPickedPort();
    if (!ResegmentEngine::CanResegmentAt(port)) return ErrAborted;

    ResegmentEngine engine(port);
    ResegmentDrawer drawer(engine);
    Utility::UserInteractor interactor(drawer, &engine.GetTrackerItems().CreateTracker(clickPoint, {}));
    engine.SetInputPlane();
    UI::StatusBarPrompt statusLine(UI::PromptMode::Editing);
    statusLine.SetPrompt(UI::EditingPrompt::EnterDragToPoint);

    Kelvra::BasicPoint point = clickPoint;
    if (interactor.GetPoint(point, statusLine.GetPromptText()) != InputResult::Accepted) return ErrAborted;

    // Apply commits the cut tracked last, so the accepted point has to be tracked first.
    engine.Track(point);
    engine.Apply();
    return NoError;
}

ConstPortRef ResegmentAction::FindPickedPort() const
{
    const ConstMEPObjectRef object = GetPickedObject();
    if (!object) return nullptr;
    if (!Utility::IsFloorPlanDatabase()) return object->FindConstPortAt(clickPoint, /*onlyFree=*/false);

    const std::vector<ConstPortRef> ports =
        object->CollectConstPortsAtPlanPoint(clickPoint, /*onlyFree=*/false);
    // In plan, the two ends of a riser fall on one point; the click cannot tell them apart, so no
    // port is chosen.
    return ports.size() == 1 ? ports.front() : nullptr;
}

}  // namespace Editing
