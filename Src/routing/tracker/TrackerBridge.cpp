/*
 * Carries values both ways between the tracker fields and the drawing. Typed values arrive in
 * OnValueChanged: a length or an angle is turned into a point and the cursor is moved there, while
 * the rest goes to the settings. Cursor moves arrive through ShowSegment and changed settings
 * through Update, and both write the fields silently, so that showing a value does not count as
 * typing one. The settings and the host's command events are observed from the constructor to the
 * destructor.
 */
#include "routing/tracker/TrackerBridge.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "routing/CurrentRoutingData.h"
#include "routing/planes/InputPlanePair.h"
#include "routing/run/RoutingLoopContext.h"
#include "routing/tracker/CommandTableSet.h"
#include "routing/tracker/ContextMenuItem.h"
#include "routing/tracker/RoutingTracker.h"
#include "utility/input/UserInteractor.h"

namespace Routing {

namespace {

using Field = CurrentRoutingDataFields;
using Trakka::ChangeKind;

// Construction method 2 has command id 1102, and ToMethod takes the 1100 off again.
constexpr Panko::Command ToCommand(ConstructionMethod method)
{
    return CommandTableSet::InputPlaneCommands + static_cast<int>(method);
}

constexpr ConstructionMethod ToMethod(Panko::Command command)
{
    return static_cast<ConstructionMethod>(command - CommandTableSet::InputPlaneCommands);
}

void MoveCursorTo(const Kelvra::BasicPoint& point)
{
    HostApi::Services().MoveInputPosition(Kelvra::ToCoord(point));
}

void ToggleInput(Trakka::TrackerItemBase& item)
{
    if (!item.GetTracker() || !item.GetTracker()->IsVisible()) return;

    if (item.IsInInput())
        item.EndInput();
    else
        item.BeginInput();
}

}  // namespace

TrackerBridge::TrackerBridge(RoutingTracker& owner, RoutingLoopContext& context)
    : owner(owner),
      context(context),
      settings(CurrentRoutingData::Instance()),
      distanceCompute(settings, *context.segments),
      angleCompute(settings, *context.segments)
{
    // Fills the fields before any change is reported; the length and the angle wait for the first
    // ShowSegment.
    ShowSettings({Field::Elevation, Field::Slope, Field::ConstructionMethod});
    settings.Attach(this);
    HostApi::Services().AddCommandObserver(*this);
}

// Both registrations end before the members are destroyed, so no notification reaches a
// half-destroyed bridge.
TrackerBridge::~TrackerBridge()
{
    HostApi::Services().RemoveCommandObserver(*this);
    settings.Detach(this);
}

// What the user types

void TrackerBridge::OnValueChanged(const BaseProperty& property)
{
    // Tells the fields apart by address, as they share the base class.
    if (&property == &length) {
        distanceCompute.ApplyDistance(length.GetValue());
        MoveCursorTo(distanceCompute.GetTargetPoint());
    } else if (&property == &angle) {
        angleCompute.ApplyAngle(Kelvra::ToRadians(angle.GetValue()));
        MoveCursorTo(angleCompute.GetCurrentPoint());
    } else {
        // Refreshing runs the point filters, which may overwrite the fields.
        const double typedElevation = elevation.GetValue();
        const double typedSlope = slope.GetSlope();
        const Panko::Command command = methodCommand.GetValue();
        // If 3.0 is typed as the elevation and a filter puts 2.5 into the field here, 3.0 still
        // reaches the settings.
        RefreshInput(property.GetChangeKind());
        if (&property == &elevation) settings.SetEnteredStoryElevation(typedElevation);
        if (&property == &slope) ApplySlope(typedSlope);
        if (&property == &methodCommand) settings.SetRequestedConstructionMethod(ToMethod(command));
    }
}

void TrackerBridge::RefreshInput(ChangeKind kind)
{
    if (kind == ChangeKind::Confirmed) MoveCursorTo(context.interactor->GetPoints().current);
    if (kind == ChangeKind::Typed || kind == ChangeKind::Left) {
        owner.Refresh();
        HostApi::Services().RedrawInputFeedback();
    }
}

// Sets the slope first, so that the switch to constant slope finds the new value in the settings.
// If the switch is refused, the former slope returns to the settings and to the field, and
// SetSlope on the field does not call OnValueChanged again.
void TrackerBridge::ApplySlope(double newSlope)
{
    const double formerSlope = settings.GetSlope();
    settings.SetSlope(newSlope);
    if (context.planes->SwitchConstructionMethod(ConstructionMethod::ConstantSlope)) return;

    settings.SetSlope(formerSlope);
    slope.SetSlope(formerSlope);
}

void TrackerBridge::OnElevationCommand()
{
    ToggleInput(owner.elevationItem);
}

void TrackerBridge::OnSlopeCommand()
{
    ToggleInput(owner.slopeItem);
}

void TrackerBridge::OnLengthCommand()
{
    ToggleInput(owner.lengthItem);
}

void TrackerBridge::OnAngleCommand()
{
    // The angle item can be absent, unlike the other three, which are plain members of the owner.
    if (owner.angleItem) ToggleInput(*owner.angleItem);
}

// What the fields show

void TrackerBridge::OnInteractorChanged(const Utility::UserInteractor& interactor)
{
    ShowSegment(interactor.GetPoints().start, interactor.GetPoints().current);
}

void TrackerBridge::ShowSegment(const Kelvra::BasicPoint& node, const Kelvra::BasicPoint& current)
{
    distanceCompute.SetPoints(node, current);
    length.Show(distanceCompute.GetDistance());
    angleCompute.SetPoints(node, current);
    angle.Show(Kelvra::ToDegrees(angleCompute.GetAngle()));
    // Enabling the field itself is left to Update, which reacts when the flag is reported as
    // changed.
    settings.SetTrackerFlag(angleCompute.IsAngleEnabled());
    owner.Refresh();
}

void TrackerBridge::Update(const CurrentRoutingData&, const RoutingFieldMask& changed)
{
    ShowSettings(changed);
    if (changed.Test(Field::RoutingState) && owner.methodItem)
        owner.methodItem->SetCommands(GetAvailableCommands());
    // Runs before the enabled state is handled, so an item created here gets its state in the same
    // update if both fields changed.
    if (changed.Test(Field::TrackerItemShown)) {
        if (settings.GetFlag(Field::TrackerItemShown))
            owner.ShowAngleItem();
        else
            owner.RemoveAngleItem();
    }
    if (changed.Test(Field::TrackerFlag) && owner.angleItem)
        owner.angleItem->Enable(settings.GetFlag(Field::TrackerFlag));
    if (changed.Test(Field::ConstructionMethod) || changed.Test(Field::Elevation) ||
        changed.Test(Field::RoutingState))
        angleCompute.ArmRefresh();
}

void TrackerBridge::ShowSettings(const RoutingFieldMask& changed)
{
    if (changed.Test(Field::Elevation) || changed.Test(Field::LoopElevation))
        elevation.Show(settings.GetStoryElevation());
    if (changed.Test(Field::Slope)) slope.SetSlope(settings.GetSlope());
    // A method refresh writes the id again even if the method is the same, which puts the current
    // method back after a choice that was not taken up.
    if (changed.Test(Field::ConstructionMethod) || changed.Test(Field::MethodRefresh))
        methodCommand.Show(ToCommand(settings.GetConstructionMethod()));
}

std::set<Panko::Command> TrackerBridge::GetAvailableCommands() const
{
    std::set<Panko::Command> commands;
    for (const auto& [method, enabled] : settings.GetConstructionMethodAvailability())
        if (enabled) commands.insert(ToCommand(method));
    return commands;
}

}  // namespace Routing
