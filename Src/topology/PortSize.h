#pragma once

#include <cstdint>
#include <string>

namespace Topology {

/// The outline of a cross-section. A port row may hold other codes; they have no name and are not round.
enum class Shape : std::int32_t { Rectangle = 1, Circle = 2, Oval = 3 };

/// Whether it matters how the section is rolled about its axis.
constexpr bool IsProfiled(Shape shape)
{
    return shape == Shape::Rectangle || shape == Shape::Oval;
}

/// The shape's display name; empty for an unknown code.
std::string GetPortShapeName(Shape shape);

/// The cross-section of a port, in metres. A round duct or a pipe has its diameter in both sizes.
struct PortSize {
    double width = 0.0;
    double height = 0.0;
    Shape shape = Shape::Rectangle;

    /// The same shape, and sizes that agree within the length tolerance.
    bool operator==(const PortSize& other) const;

    /// Whether a size is not above zero (length tolerance), as on an imported port that was given none.
    bool IsEmpty() const;
};

}  // namespace Topology
