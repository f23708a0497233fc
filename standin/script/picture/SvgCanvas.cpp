/*
 * Builds an SVG document by appending text to one string, so elements stand in the order of the
 * calls and later ones cover earlier ones. The constructor opens the document with a nameless
 * group, BeginGroup closes the current group and opens the next, and Finish closes the last;
 * groups therefore never nest. Words are escaped and coordinates rounded to one decimal on the way
 * in.
 */
#include "standin/script/picture/SvgCanvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace Standin {

namespace {

// Each channel has to lie from 0 to 255 to fill exactly two digits: 132, 180, 226 becomes #84b4e2.
std::string Hex(Colour colour)
{
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(colour.red), std::lround(colour.green),
                       std::lround(colour.blue));
}

std::string Pair(Coord2 point)
{
    return fmt::format("{:.1f},{:.1f}", point.x, point.y);
}

std::string Attributes(const SvgCanvas::Pen& pen)
{
    return fmt::format(R"(stroke="{}" stroke-width="{}"{})", Hex(pen.colour), pen.width,
                       pen.dashed ? R"( stroke-dasharray="4 4")" : "");
}

// Quotes may stay, because the result goes between tags and not into an attribute. Control
// characters become spaces; the cast keeps the bytes of 128 and above that UTF-8 uses from
// counting as such where char is signed.
std::string Escaped(std::string_view words)
{
    std::string escaped;
    for (char c : words) {
        if (c == '&' || c == '<' || c == '>')
            escaped += fmt::format("&#{};", static_cast<int>(c));
        else
            escaped += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return escaped;
}

}  // namespace

Colour Colour::MixedWith(Colour other, double share) const
{
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share),
            std::lerp(blue, other.blue, share)};
}

SvgCanvas::SvgCanvas(double width, double height)
    : text(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" )"
                       R"(viewBox="0 0 {0:.0f} {1:.0f}" font-family="sans-serif" font-size="12" )"
                       R"(stroke-linecap="round" stroke-linejoin="round">)"
                       "\n<g>\n",
                       width, height))
{
    FillRectangle({}, width, height, White);
}

void SvgCanvas::BeginGroup(std::string_view name, double opacity)
{
    text += fmt::format("</g>\n<g class=\"{}\"{}>\n", name,
                        opacity < 1.0 ? fmt::format(R"( opacity="{}")", opacity) : "");
}

void SvgCanvas::Fill(std::span<const Coord2> corners, Colour colour)
{
    text += "<path d=\"M";
    for (const Coord2& corner : corners) text += Pair(corner) + ' ';
    // The stroke in the fill's own colour widens the shape by 0.35 pixels on each side, which
    // closes the seams.
    text += fmt::format("Z\" fill=\"{0}\" stroke=\"{0}\" stroke-width=\"0.7\"/>\n", Hex(colour));
}

void SvgCanvas::FillRectangle(Coord2 topLeft, double width, double height, Colour colour)
{
    const Coord2 end{topLeft.x + width, topLeft.y + height};
    Fill(std::array<Coord2, 4>{topLeft, {end.x, topLeft.y}, end, {topLeft.x, end.y}}, colour);
}

void SvgCanvas::Draw(std::span<const Stroke> strokes, const Pen& pen)
{
    // A stroke drawn twice looks heavier, and fills the gaps of its own dashes.
    std::set<std::pair<std::string, std::string>> distinct;
    // The two ends are put in order as rounded text, so a stroke and its reverse count as one, as
    // do strokes that differ by less than the one decimal shows.
    for (const auto& [from, to] : strokes) distinct.insert(std::minmax({Pair(from), Pair(to)}));
    if (distinct.empty()) return;
    text += "<path d=\"";
    // SVG reads a second pair after M as a line to that point.
    for (const auto& [from, to] : distinct) text += fmt::format("M{} {}", from, to);
    text += fmt::format("\" fill=\"none\" {}/>\n", Attributes(pen));
}

void SvgCanvas::Draw(Coord2 from, Coord2 to, const Pen& pen)
{
    Draw(std::array{Stroke{from, to}}, pen);
}

void SvgCanvas::DrawCircle(Coord2 centre, double radius, const Pen& pen, bool filledWhite)
{
    text += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{:.1f}\" fill=\"{}\" {}/>\n", centre.x,
                        centre.y, radius, filledWhite ? "white" : "none", Attributes(pen));
}

void SvgCanvas::Write(Coord2 point, std::string_view words, Colour colour, Align align)
{
    // In the order of Align, whose value is the index.
    constexpr std::array Anchors{"start", "middle", "end"};
    text += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" fill=\"{}\" text-anchor=\"{}\">{}</text>\n", point.x,
                        point.y, Hex(colour), Anchors[static_cast<std::size_t>(align)], Escaped(words));
}

std::string SvgCanvas::Finish() &&
{
    // Moves the text out, so the canvas is spent afterwards.
    return std::move(text) + "</g>\n</svg>\n";
}

}  // namespace Standin
