#pragma once

#include "standin/solids/ConvexCell.h"

namespace Standin {

/// The shape codes of a port row.
enum class SectionShape { Rectangle = 1, Round = 2, Oval = 3 };

/// Where a cross-section stands: its centre, the way it faces, and the direction of its width.
struct Pose {
    Coord3 position;
    Coord3 direction;
    Coord3 widthDirection;

    /// A pose whose direction and width lie in the XY plane, so that its height runs along Z.
    static Pose Level(Coord3 position, Coord3 direction)
    {
        return {position, direction, Cross({0, 0, 1}, direction)};
    }

    Pose MovedTo(Coord3 point) const { return {point, direction, widthDirection}; }
    Plane GetPlane() const { return {position, direction}; }
};

/// The cross-section of a duct, a pipe or a tray.
struct Section {
    SectionShape shape = SectionShape::Rectangle;
    double width = 0.0;
    double height = 0.0;

    Section Grown(double onEverySide) const
    {
        return {shape, width + 2 * onEverySide, height + 2 * onEverySide};
    }
    Section Scaled(double factor) const { return {shape, factor * width, factor * height}; }

    double GetPerimeter() const;
    /// Round and oval sections are 16-gons of the full width and height.
    Polygon OutlineAt(const Pose& pose) const;
};

}  // namespace Standin
