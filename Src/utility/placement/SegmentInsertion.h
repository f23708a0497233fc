#pragma once

#include "host/core/Errors.h"
#include "utility/References.h"

#include <vector>

namespace Utility {

/// Cuts the segment's run for a fitting that already stands on it, connects the fitting and adds it to the
/// project. `fittingPort` is its through port on the side of the segment's port 1. `ErrBadData`, with nothing
/// changed, when the fitting does not stand on the run.
ErrorCode InsertFittingIntoSegment(const PortRef& fittingPort, const RigidSegmentRef& segment);

/// Updates the connection data of the touched objects, announces the old ones among them, and adds the new
/// objects to the project.
void RefreshAfterInsertion(const std::vector<MEPObjectRef>& newObjects,
                           const std::vector<MEPObjectRef>& touchedObjects);

}  // namespace Utility
