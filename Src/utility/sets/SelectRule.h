#pragma once

#include "utility/References.h"

#include <functional>

namespace Utility {

/// Tells whether an object may join a set: `IsElementEditable`, a `CreatorToolDomainMatches`, any predicate.
using SelectRule = std::function<bool(const ConstMEPObjectRef&)>;

}  // namespace Utility
