#pragma once

#include "geometry/Vector3.h"
#include "host/database/Ref.h"

namespace BexelElem {
class Symb;
}

namespace Editing {

/// Closes the gaps and overlaps that the host's marquee stretch has left in straight runs.
class MarqueeEditing {
public:
    /// `direction` is a level unit vector, or zero.
    MarqueeEditing(const Ledra::RefList<BexelElem::Symb>& movedElements, const Kelvra::Vector3& direction);

    /// False when there is no direction.
    bool Run();
};

}  // namespace Editing
