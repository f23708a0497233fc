#pragma once

#include "geometry/BasicPoint.h"
#include "host/dialogs/Tracker.h"

#include <functional>
#include <memory>
#include <vector>

namespace Routing {

class ContextMenuItem;
struct RoutingLoopContext;
class TrackerBridge;

/// The tracker of one routing run: its fields, in the order of adding, and the bridge that feeds them.
class RoutingTracker {
public:
    /// The context must have its route segments by now; the rest is read when it is needed.
    explicit RoutingTracker(RoutingLoopContext& context);
    ~RoutingTracker();

    void AddLengthItem();
    void AddAngleItem();
    void AddElevationItem();
    void AddSlopeItem();
    /// The host's own fields for the cursor's coordinates.
    void AddBuiltInItems();
    void AddConstructionMethodItem();

    /// Makes the fields follow the cursor of the context's interactor.
    void AttachBridge();
    /// Replaces the host's tracker by one for the segment that starts at `node`, after one that ran in
    /// `direction`. The interactor must be given the new one.
    Trakka::Tracker& OpenTracker(const Kelvra::BasicPoint& node, const Kelvra::Vector3& direction);
    /// Takes the keyboard away from the field that has it.
    void DeactivateEditMode();

private:
    friend class TrackerBridge;

    /// Answers the item that fills a place of the display order at present, or null.
    using Slot = std::function<Trakka::TrackerItemBase*()>;

    void Refresh();
    void CreateAngleItem();
    void ShowAngleItem();
    void RemoveAngleItem();

    RoutingLoopContext& context;
    std::unique_ptr<TrackerBridge> bridge;
    std::unique_ptr<Trakka::TrackerBox> box;  ///< null until the tracker is opened
    std::vector<Slot> displayOrder;
    std::size_t anglePlace = 0;

    Trakka::LengthTrackerItem lengthItem;
    std::unique_ptr<Trakka::AngleTrackerItem> angleItem;  ///< absent at a constant slope
    Trakka::LengthTrackerItem elevationItem;
    Trakka::StringTrackerItem slopeItem;
    std::unique_ptr<ContextMenuItem> methodItem;
};

}  // namespace Routing
