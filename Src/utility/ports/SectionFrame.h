#pragma once

#include "geometry/Vector3.h"
#include "topology/PortSize.h"
#include "utility/References.h"

namespace Utility {

using SectionSize = Topology::PortSize;

/// A cross-section in space. The width vector of a round one means nothing.
struct SectionFrame {
    Kelvra::Vector3 widthVector;
    Kelvra::Vector3 axis;
    double width = 0.0;
    double height = 0.0;
    Topology::Shape shape = Topology::Shape::Rectangle;

    SectionFrame() = default;
    SectionFrame(const Kelvra::Vector3& widthDirection, const Kelvra::Vector3& axisDirection,
                 const SectionSize& size);
    SectionFrame(const ConstPortRef& port, bool makeLevel);

    SectionSize GetSize() const { return {width, height, shape}; }
    bool IsRound() const { return shape == Topology::Shape::Circle; }
    void SwapWidthAndHeight();

    /// Parallel axes, and sides that line up.
    bool IsCompatible(const SectionFrame& other) const;
    /// Whether the sides line up once one axis is turned onto the other.
    bool AreWidthVectorsCompatible(const SectionFrame& other) const;
    bool IsOrientationCompatible(const SectionFrame& other) const;

    /// Compatible and, once aligned, of exactly the same size: there is no tolerance.
    bool IsSameSize(const SectionFrame& other) const;
    bool Differs(const SectionFrame& other) const { return !IsSameSize(other); }
    /// False too when the sides cannot line up, for no transition would help.
    bool NeedsTransitionTo(const SectionFrame& other) const;

    /// Describes the same section with the other's width vector; false when nothing was changed.
    bool AlignWidthVectorTo(const SectionFrame& other);
    /// Describes the same section with a horizontal width vector.
    void MakeWidthVectorLevel();
    /// Turns the section the shortest way; a direction along the axis, either way, changes nothing.
    void RotateAxisTo(const Kelvra::Vector3& direction);
    SectionFrame OrientedAlong(const SectionFrame& other) const;
};

/// The usual width direction of a section along an axis: level, and to the right of the axis in plan.
Kelvra::Vector3 GetWidthDirection(const Kelvra::Vector3& axis);

}  // namespace Utility
