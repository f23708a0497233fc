#pragma once

#include "host/database/Ref.h"

namespace BexelElem {
class Symb;
}

namespace Editing {

/// Joins two rigid segments where their axes meet, for the host's intersect command.
class Intersect {
public:
    /// True when the segments were joined.
    bool MakeIntersect(const Ledra::RefList<BexelElem::Symb>& elements);
};

}  // namespace Editing
