/*
 * Builds a tracker box from a list of slots. The Add methods run first and append the slots, and
 * OpenTracker later asks each slot for its item, so a field can be missing or be replaced in
 * between. The values come from the bridge, whose properties the items refer to. The angle item
 * can come and go while the tracker is open, so ShowAngleItem and RemoveAngleItem handle it on its
 * own.
 */
#include "routing/tracker/RoutingTracker.h"

#include "geometry/HostCoords.h"
#include "routing/run/RoutingLoopContext.h"
#include "routing/tracker/CommandTableSet.h"
#include "routing/tracker/ContextMenuItem.h"
#include "routing/tracker/TrackerBridge.h"
#include "routing/tracker/TrackerLabels.h"
#include "utility/input/UserInteractor.h"

#include <span>

namespace Routing {

namespace {

using Trakka::TrackerBox;

constexpr auto CoordinateItems = {&TrackerBox::GetXItem, &TrackerBox::GetYItem, &TrackerBox::GetZItem};

}  // namespace

// The bridge is created while the fields declared after it do not exist yet, so its constructor
// must not touch them.
RoutingTracker::RoutingTracker(RoutingLoopContext& context)
    : context(context), bridge(std::make_unique<TrackerBridge>(*this, context))
{
}

// Defaulted here, where the held types are complete. The items are destroyed before the bridge,
// since they are declared after it.
RoutingTracker::~RoutingTracker() = default;

void RoutingTracker::AddLengthItem()
{
    Trakka::PrepareDistanceItem(lengthItem);
    lengthItem.SetProperty(&bridge->length);
    displayOrder.emplace_back([this] { return &lengthItem; });
}

void RoutingTracker::AddAngleItem()
{
    if (!angleItem) CreateAngleItem();
    // Counts the slots ahead of the angle; ShowAngleItem walks over just those.
    anglePlace = displayOrder.size();
    displayOrder.emplace_back([this] { return angleItem.get(); });
}

void RoutingTracker::AddElevationItem()
{
    elevationItem.SetText(GetTrackerLabel(TrackerLabel::Elevation));
    elevationItem.SetProperty(&bridge->elevation);
    displayOrder.emplace_back([this] { return &elevationItem; });
}

void RoutingTracker::AddSlopeItem()
{
    slopeItem.SetText(GetTrackerLabel(TrackerLabel::Slope));
    slopeItem.SetProperty(&bridge->slope);
    displayOrder.emplace_back([this] { return &slopeItem; });
}

void RoutingTracker::AddBuiltInItems()
{
    // The box may still be null here, so it is dereferenced inside the slot, which OpenTracker
    // runs once it has made one.
    for (const auto getItem : CoordinateItems)
        displayOrder.emplace_back([this, getItem] { return &(*box.*getItem)(); });
}

void RoutingTracker::AddConstructionMethodItem()
{
    methodItem = std::make_unique<ContextMenuItem>(
        CommandTableSet::Get().GetTable(CommandTableSet::InputPlaneCommands), bridge->methodCommand);
    methodItem->SetText(GetTrackerLabel(TrackerLabel::ConstructionMethod));
    methodItem->SetCommands(bridge->GetAvailableCommands());
    displayOrder.emplace_back([this] { return methodItem.get(); });
}

void RoutingTracker::AttachBridge()
{
    context.interactor->Attach(bridge.get());
}

Trakka::Tracker& RoutingTracker::OpenTracker(const Kelvra::BasicPoint& node, const Kelvra::Vector3& direction)
{
    box = Trakka::CreateTrackerBox(Kelvra::ToCoord(node), {direction.x, direction.y});
    for (const auto getItem : CoordinateItems) (*box.*getItem)().Show(false);
    for (const Slot& slot : displayOrder)
        if (Trakka::TrackerItemBase* item = slot()) box->GetTracker().AddItem(*item);

    // A value that is typed before the cursor moves must count from this node, not from the one before.
    bridge->ShowSegment(node, node);
    return box->GetTracker();
}

void RoutingTracker::DeactivateEditMode()
{
    if (Trakka::TrackerItemBase* item = box ? box->GetTracker().GetSelectedItem() : nullptr) item->EndInput();
}

void RoutingTracker::Refresh()
{
    if (box) box->GetTracker().Refresh();
}

void RoutingTracker::CreateAngleItem()
{
    angleItem = std::make_unique<Trakka::AngleTrackerItem>();
    Trakka::PrepareAngleItem(*angleItem);
    // Clears the angle that a removed item may have left behind; Show does so without moving the
    // cursor.
    bridge->angle.Show(0.0);
    angleItem->SetProperty(&bridge->angle);
}

void RoutingTracker::ShowAngleItem()
{
    if (angleItem) return;

    CreateAngleItem();
    // Without a box there is nothing to insert into; OpenTracker will pick the item up through its
    // slot.
    if (!box) return;

    Trakka::Tracker& tracker = box->GetTracker();
    tracker.AddItem(*angleItem);
    for (const Slot& slot : std::span(displayOrder).first(anglePlace))
        if (Trakka::TrackerItemBase* item = slot(); item && item->IsEnabled())
            tracker.SwapItems(*angleItem, *item);
}

void RoutingTracker::RemoveAngleItem()
{
    // The selection has to move on while the item still exists.
    if (angleItem && box && box->GetTracker().GetSelectedItem() == angleItem.get())
        box->GetTracker().SetNextActivableItem();
    angleItem.reset();
}

}  // namespace Routing
