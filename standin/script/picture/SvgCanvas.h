#pragma once

#include "standin/core/Vector.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Standin {

/// Channels run from 0 to 255.
struct Colour {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    Colour MixedWith(Colour other, double share) const;
};

constexpr Colour White{255, 255, 255};
constexpr Colour Black{0, 0, 0};

/// An SVG document, drawn in pixels from its top left corner.
class SvgCanvas {
public:
    struct Pen {
        Colour colour;
        double width = 1.0;
        bool dashed = false;
    };
    enum class Align { Left, Centre, Right };
    using Stroke = std::pair<Coord2, Coord2>;

    SvgCanvas(double width, double height);

    /// What is drawn until the next group belongs together under this name.
    void BeginGroup(std::string_view name, double opacity = 1.0);

    /// Neighbouring fills leave no hairline between them.
    void Fill(std::span<const Coord2> corners, Colour colour);
    void FillRectangle(Coord2 topLeft, double width, double height, Colour colour);
    void Draw(std::span<const Stroke> strokes, const Pen& pen);
    void Draw(Coord2 from, Coord2 to, const Pen& pen);
    void DrawCircle(Coord2 centre, double radius, const Pen& pen, bool filledWhite);
    /// The point lies on the baseline.
    void Write(Coord2 point, std::string_view words, Colour colour, Align align = Align::Left);

    std::string Finish() &&;

private:
    std::string text;
};

}  // namespace Standin
