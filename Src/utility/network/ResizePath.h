#pragma once

#include "utility/References.h"

#include <vector>

namespace Utility {

/// The elements between two picked connections, from the start side on; a terminal at either belongs to them.
/// Empty when there is no such path, or when one of them may not be edited or has a blocked neighbour.
std::vector<ConstMEPObjectRef> CollectResizePath(const ConstPortRef& startPort, const ConstPortRef& endPort);

}  // namespace Utility
