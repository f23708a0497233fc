#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/OpenInterval.h"
#include "geometry/Vector3.h"

#include <optional>

namespace Editing {

class OffsetLimits;

/// A band of space in which an offset may not end: there some quantity that changes linearly with the
/// offset, such as the length of a run, would lie inside its forbidden open range.
class OffsetRestriction {
public:
    enum class Side { Near, Far };

    /// At the offset v the quantity is `value + v . rate`; it must stay out of (lower, upper).
    OffsetRestriction(const OffsetLimits& limits, double value, const Kelvra::Vector3& rate,
                      const Math::IntervalBound& lower, const Math::IntervalBound& upper);

    /// The parameters t for which `point + t * direction` lies in the band.
    Math::OpenInterval GetForbiddenInterval(const Kelvra::BasicPoint& point,
                                            const Kelvra::Vector3& direction) const;

    /// Notes which parts of the two boundary lines lie in the band of `other`.
    void MarkCoveredBy(const OffsetRestriction& other);

    /// The point of a boundary line that is nearest to `point` and not covered by another band.
    std::optional<Kelvra::BasicPoint> ProjectToBoundary(Side side, const Kelvra::BasicPoint& point) const;

    /// Moves `point` onto the nearest usable boundary if that is nearer than `limit`, which then shrinks to
    /// the distance moved.
    bool SnapOutOf(Kelvra::BasicPoint& point, Math::IntervalBound& limit) const;

private:
    Kelvra::BasicPoint GetBoundaryPoint(Side side) const;

    Kelvra::BasicPoint basePoint;   // on the near boundary
    Kelvra::Vector3 lineDirection;  // of the boundary lines on the offset plane
    Kelvra::Vector3 bandDirection;  // unit, from the near boundary to the far one
    Math::IntervalBound width;
    Math::OpenIntervalList nearCovered;
    Math::OpenIntervalList farCovered;
};

}  // namespace Editing
