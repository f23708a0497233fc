#include "routing/run/Dispatcher.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "routing/feedback/BendAngleGuides.h"
#include "routing/path/RouteSegments.h"
#include "routing/planes/InputCS.h"
#include "routing/planes/InputPlanePair.h"
#include "routing/planes/PlaneGrid.h"
#include "routing/run/PlacementContext.h"
#include "routing/tracker/RoutingTracker.h"
#include "ui/common/LevelControl.h"
#include "ui/common/ShowDontShowDlg.h"
#include "utility/input/UserInteractor.h"

namespace Routing {

namespace {

/// That of the one dispatcher. A deferred call may come after the route has ended.
const RoutingLoopContext* activeContext = nullptr;

void LeaveTrackerField()
{
    if (activeContext) activeContext->tracker->DeactivateEditMode();
}

void ExplainRefusedElevation()
{
    if (activeContext) Utility::ShowInputNotInterpretedHint();
}

/// Tracks the cursor where it rests, so that the rubber band, the tracker and a length or an angle typed
/// next start out from the new input plane.
void TrackCursorAgain()
{
    if (!activeContext || !activeContext->interactor) return;
    HostApi::Services().MoveInputPosition(Kelvra::ToCoord(activeContext->interactor->GetPoints().raw));
}

}  // namespace

Dispatcher::Dispatcher(RoutingLoopContext& context)
    : context(context), routingData(context.placement->routingData)
{
    routingData.Attach(this);
    activeContext = &context;
}

Dispatcher::~Dispatcher()
{
    activeContext = nullptr;
    routingData.Detach(this);
}

void Dispatcher::Update(const Utility::UserInteractor& interactor)
{
    context.grid->Draw(*context.inputCS, &interactor);
}

void Dispatcher::Update(const CurrentRoutingData&, const RoutingFieldMask& changed)
{
    using Field = CurrentRoutingDataFields;

    if (changed.Test(Field::EnteredElevation)) FollowEnteredElevation();
    if (changed.Test(Field::LoopElevation)) context.angleGuides->Update();
    if (changed.Test(Field::InputInterrupt)) CancelInput(InputResult::Interrupted);
    if (changed.Test(Field::FinishRouting)) CancelInput(InputResult::Finished);
    if (changed.Test(Field::Alignment)) {
        CancelInput(InputResult::AlignmentChanged);
        context.angleGuides->Update();
    }
    if (changed.Test(Field::RequestedConstructionMethod)) FollowRequestedMethod();
    if (changed.Test(Field::Elevation) || changed.Test(Field::Width) || changed.Test(Field::Height))
        HostApi::Services().RedrawInputFeedback();
    if (changed.Test(Field::RoutingState) || changed.Test(Field::ConstructionMethod))
        OfferPreviousSegmentLevel();
}

void Dispatcher::SyncElevation()
{
    SetElevationFromPoint(context.inputCS->GetOrigin().z);
}

void Dispatcher::SetElevationFromPoint(double z)
{
    routingData.SetElevation(z);
}

void Dispatcher::FollowEnteredElevation()
{
    const Kelvra::BasicPoint former = context.inputCS->GetOrigin();
    context.inputCS->SetOrigin({former.x, former.y, routingData.GetElevation()});
    if (!context.planes->SwitchConstructionMethod(ConstructionMethod::ConstantElevation)) {
        // The field that was typed into is still handling its event.
        HostApi::Services().DeferCall(&LeaveTrackerField);
        HostApi::Services().DeferCall(&ExplainRefusedElevation);
        routingData.SetElevation(former.z);
        context.inputCS->SetOrigin(former);
    } else {
        HostApi::Services().DeferCall(&TrackCursorAgain);
    }
    context.angleGuides->Update();
}

void Dispatcher::FollowRequestedMethod()
{
    const std::optional<ConstructionMethod> method = routingData.GetRequestedConstructionMethod();
    if (!method) return;

    // The floor plan cannot show an upright plane, so there the loop asks for the rise in a dialog.
    if (method == ConstructionMethod::VerticalRise && context.placement->BeganInFloorPlan()) {
        routingData.RequestInputInterrupt();
        routingData.RequestMethodRefresh();
        return;
    }
    if (!context.planes->SwitchConstructionMethod(*method)) Utility::ShowConstructionMethodHint();
    if (method == ConstructionMethod::ConstantElevation) SyncElevation();
}

void Dispatcher::OfferPreviousSegmentLevel()
{
    const bool rising = routingData.GetConstructionMethod() == ConstructionMethod::VerticalRise;
    if (const Segment* previous = rising ? context.segments->LastNonVerticalSegment() : nullptr)
        context.levelControl->SetPreviousSegmentLevel(
            previous->NewAnchorLine(routingData.GetAlignment()).GetEnd().z);
    else
        context.levelControl->DisablePreviousSegmentReference();
}

void Dispatcher::CancelInput(InputResult code)
{
    if (context.interactor) context.interactor->CancelInput(code);
}

}  // namespace Routing
