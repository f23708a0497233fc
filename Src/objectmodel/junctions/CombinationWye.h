#pragma once

#include "objectmodel/junctions/Junction.h"

namespace ObjectModel {

/// A drainage wye combined with a bend that turns its branch square to the run.
class CombinationWye : public Persistent<CombinationWye, SweptJunction> {};

class PipeCombinationWye : public Persistent<PipeCombinationWye, CombinationWye> {};

}  // namespace ObjectModel
