#pragma once

#include "host/core/Coord.h"
#include "host/database/Ref.h"

namespace BexelElem {
class Symb;
}

namespace Editing {

/// Trims and lengthens rigid segments, for the host's adjust command.
class Adjust {
public:
    static Adjust& Instance();

    void Begin();
    /// True when the segment now ends at the point.
    bool MakeAdjust(const Ledra::Ref<BexelElem::Symb>& element, const VM::Coord2& point);
    void Finish();
};

}  // namespace Editing
