#pragma once

#include "geometry/BasicPoint.h"

#include <optional>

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

}  // namespace Editing
