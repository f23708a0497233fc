#pragma once

#include "geometry/HostCoords.h"
#include "host/dialogs/Tracker.h"

#include <memory>

namespace Editing {

/// The host's tracker for a drag that only changes the height of a point.
class ElevateActionTracker {
public:
    explicit ElevateActionTracker(const Kelvra::BasicPoint& point)
        : box(Trakka::CreateElevationTrackerBox(Kelvra::ToCoord(point)))
    {
    }

    /// Null when the host has none to give.
    Trakka::Tracker* GetTracker() const { return box ? &box->GetTracker() : nullptr; }

private:
    std::unique_ptr<Trakka::TrackerBox> box;
};

}  // namespace Editing
