#pragma once

#include "objectmodel/junctions/Junction.h"

namespace ObjectModel {

/// A drainage tee, whose branch curves into the flow.
class SanitaryTee : public Persistent<SanitaryTee, SweptJunction> {};

class PipeSanitaryTee : public Persistent<PipeSanitaryTee, SanitaryTee> {};

}  // namespace ObjectModel
