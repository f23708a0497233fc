#pragma once

#include "host/elements/Symb.h"

namespace Standin {

/// Places an object that no module looks after on the current story, as one undo step.
Ledra::Ref<BexelElem::Symb> PlacePlainObject(const BexelElem::SymbDefault& settings, VM::Coord2 anchor);

}  // namespace Standin
