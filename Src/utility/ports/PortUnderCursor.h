#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"

#include <vector>

namespace Utility {

/// The free ports at the hotspot that the cursor snaps to, in the window that was current at construction.
class PortUnderCursor {
public:
    PortUnderCursor();

    bool Find(const Kelvra::BasicPoint& point);
    /// Null until something was found.
    ConstPortRef GetFirst() const;

private:
    bool inFloorPlan;
    std::vector<ConstPortRef> ports;
};

}  // namespace Utility
