#pragma once

#include "geometry/BasicPoint.h"

namespace Utility {

/// Puts a plane on top of the host's input planes. False when the host refuses it, because it is seen
/// edge-on.
bool SetHostInputPlane(const Kelvra::BasicPoint& point, const Kelvra::Vector3& normal);
/// Drops the plane that was set last.
void ClearHostInputPlane();

}  // namespace Utility
