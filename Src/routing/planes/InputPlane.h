#pragma once

#include <cstdint>

#include "geometry/BasicPoint.h"
#include "geometry/Transformation.h"
#include "geometry/Vector3.h"

namespace Routing {

/// How the plane on which the next node is picked lies to the last segment.
enum class PlaneMode : std::int32_t { Level = 0, Vertical = 1, Width = 2, Height = 3, Perpendicular = 4 };

/// The current node, with the direction and the width direction of the segment that ends there.
struct InputFrame {
    Kelvra::BasicPoint origin;
    Kelvra::Vector3 axis1;
    Kelvra::Vector3 axis2;
};

/// A plane through the current node. The host refuses one that the user sees edge-on.
class InputPlane {
public:
    InputPlane(PlaneMode mode, const InputFrame& frame);

    const Kelvra::Transformation& GetTransformation() const { return transformation; }
    Kelvra::Vector3 GetNormal() const;

    /// Whether the host would accept it.
    bool Probe() const;
    /// Makes it the host's input plane, if the host accepts it.
    bool Apply() const;

private:
    PlaneMode mode;
    Kelvra::Transformation transformation;
};

}  // namespace Routing
