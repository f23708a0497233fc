#pragma once

#include "standin/core/Placement.h"

namespace Standin {

/// A parallel view. In view space x runs to the right, y up the page, and z toward the viewer.
class Projection {
public:
    /// Verticals stay upright; looking straight down or up, north is at the top.
    explicit Projection(Coord3 viewDirection) : back(-Unit(viewDirection))
    {
        constexpr double NearlyVertical = 1e-9;
        const Coord3 level = Cross({0, 0, 1}, back);
        right = Length(level) > NearlyVertical ? Unit(level) : Cross({0, 1, 0}, back);
    }

    /// For points and for vectors.
    Coord3 ToView(Coord3 v) const { return {Dot(v, right), Dot(v, Cross(back, right)), Dot(v, back)}; }
    Line ToView(const Line& line) const { return {ToView(line.start), ToView(line.end)}; }

private:
    Coord3 back;
    Coord3 right;
};

}  // namespace Standin
