#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"

#include <optional>
#include <vector>

namespace Utility {

/// The segment of a straight run on which a point lies.
struct RunLocation {
    RigidSegmentRef segment;
    PortRef entryPort;          // the segment's port on the side where the walk started
    bool beyondTheEnd = false;  // the point lies past the run's open end, and the segment is the last one
};

/// Walks into the owner of `startPort` and on along its run. A point before the start gives the first
/// segment; anything but a consistent rigid segment on the way gives nothing.
std::optional<RunLocation> LocatePointOnRun(const Kelvra::BasicPoint& point, const ConstPortRef& startPort);

/// Where the two through ports of a fitting lie. The front is the side of the segment's port 1.
struct RunSpan {
    RunLocation back;
    RunLocation front;
};

/// Nothing when the fitting has no port opposite `frontPort`, leaves the run, or overhangs both its ends.
std::optional<RunSpan> LocateFittingOnRun(const ConstPortRef& frontPort, const ConstRigidSegmentRef& segment);

/// The objects from the owner of `startPort` on, up to an open end or to `endObject`, which is left out.
std::vector<MEPObjectRef> CollectRunObjects(const ConstPortRef& startPort,
                                            const ConstMEPObjectRef& endObject);

/// Whether a length is above zero and reaches the limit, both within the usual tolerance.
bool IsPositiveAndAtLeast(double value, double limit);

}  // namespace Utility
