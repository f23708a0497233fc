#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/Vector3.h"
#include "utility/References.h"

namespace Utility {

/// How far a bend at the end of a straight leg must turn for the run leaving it to reach a target.
class BendTurnGeometry {
public:
    /// `bendPort` is the bend's port at the leg; it gives the radius and the straight throat before the arc.
    BendTurnGeometry(const Kelvra::BasicPoint& legEnd, const Kelvra::Vector3& direction,
                     const Kelvra::BasicPoint& targetPoint, const ConstPortRef& bendPort);

    /// In [0, pi); 0 when no turn reaches the target.
    double ComputeTurnAngle() const;

private:
    Kelvra::BasicPoint legPoint;
    Kelvra::Vector3 legDirection;
    Kelvra::BasicPoint target;
    ConstPortRef port;
};

}  // namespace Utility
