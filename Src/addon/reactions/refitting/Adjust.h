#pragma once

#include "addon/reactions/refitting/EndRefit.h"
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
    /// Selects what has been lengthened since `Begin`, and gives new straights their group and story.
    void Finish() const;

private:
    RefitRecord lengthened;
};

}  // namespace Editing
