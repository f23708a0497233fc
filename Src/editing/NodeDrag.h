#pragma once

#include "geometry/BasicPoint.h"

#include <optional>

namespace UI {
class StatusBarPrompt;
}

namespace Utility {
class FilterList;
class IDrawer;
}  // namespace Utility

namespace Editing {

/// The point input of the node actions.
struct NodeDrag {
    Kelvra::BasicPoint start;
    Kelvra::Vector3 planeNormal;
    Utility::IDrawer& drawer;
    const Utility::FilterList& filters;
    /// Shows the height of the node in a tracker.
    bool elevate = false;

    /// Where the filters leave the user's point; nothing when the user gives up or the host refuses the
    /// plane.
    std::optional<Kelvra::BasicPoint> Run() const;
};

/// The filters that every node drag begins with: straight above or below `start` for an elevation, else level
/// with it; and the plain prompt whenever the cursor is back on the previous point.
void AddNodeDragFilters(Utility::FilterList& filters, UI::StatusBarPrompt& prompt,
                        const Kelvra::BasicPoint& start, bool elevate);

}  // namespace Editing
