#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"

#include <vector>

namespace Utility {

/// A rigid segment's ports from this index on lie along its side and carry take-offs.
constexpr int FirstSidePortIndex = 2;

std::vector<PortRef> GetSidePorts(const MEPObjectRef& object);

/// Removes from a rigid segment the side ports between the cut point and `endPort`, the end that is cut off.
void DetachSidePortsOffSegment(const Kelvra::BasicPoint& cutPoint, bool refreshPartners,
                               const PortRef& endPort);

/// Connects each side port of the object to the first of `ports` that lies at its position and is free.
void ConnectCoincidentPorts(const std::vector<PortRef>& ports, const MEPObjectRef& object);

}  // namespace Utility
