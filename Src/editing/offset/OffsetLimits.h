#pragma once

#include "editing/offset/OffsetRestriction.h"
#include "geometry/Plane.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Editing {

/// The geometry of an offset: the plane in which it lies and the restrictions that decide how much of a
/// requested offset is applied. The zero vector as an answer refuses the offset.
class OffsetLimits {
public:
    OffsetLimits(const Kelvra::BasicPoint& referencePoint, const Kelvra::Vector3& planeNormal);

    /// The point from which offsets are measured.
    const Kelvra::BasicPoint& GetReferencePoint() const { return referencePoint; }
    const Kelvra::Vector3& GetPlaneNormal() const { return planeNormal; }
    Kelvra::Plane GetOffsetPlane() const;

    /// With a slide direction (a unit vector), every offset is limited along it.
    void SetSlideDirection(const std::optional<Kelvra::Vector3>& direction) { slideDirection = direction; }
    const std::optional<Kelvra::Vector3>& GetSlideDirection() const { return slideDirection; }

    void AddRestriction(const OffsetRestriction& restriction);

    Math::OpenIntervalList GetForbiddenIntervals(const Kelvra::BasicPoint& point,
                                                 const Kelvra::Vector3& direction) const;
    bool IsOffsetFree(const Kelvra::Vector3& offset) const;

    /// Slides the end of the offset out of the bands, along `direction` or else along the offset itself.
    Kelvra::Vector3 SlideOffset(const Kelvra::Vector3& offset,
                                const std::optional<Kelvra::Vector3>& direction) const;

    /// Moves the end of the offset to the nearest point of the plane that no band forbids.
    Kelvra::Vector3 SnapOffsetToBoundary(const Kelvra::Vector3& offset) const;

    /// The offset to apply, given the slide direction or else the host's current input constraint.
    Kelvra::Vector3 LimitOffset(const Kelvra::Vector3& offset) const;

private:
    void MarkCoveredBoundaries() const;

    Kelvra::BasicPoint referencePoint;
    Kelvra::Vector3 planeNormal;
    std::optional<Kelvra::Vector3> slideDirection;

    // Comparing all pairs is put off until a snap needs it: most engines only decide whether their action is
    // offered.
    mutable std::vector<OffsetRestriction> restrictions;
    mutable std::size_t comparedCount = 0;
};

}  // namespace Editing
