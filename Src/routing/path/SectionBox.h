#pragma once

#include "geometry/BasicLine.h"
#include "geometry/BasicPoint.h"
#include "routing/SectionDescriptor.h"

#include <array>

namespace Routing {

/// The nine anchors of a cross-section, at row * 3 + column. Looking along the route, the rows run from the
/// top down and the columns from left to right.
using SectionAnchors = std::array<Kelvra::BasicPoint, 9>;

namespace Anchor {
constexpr int Top = 1;
constexpr int Left = 3;
constexpr int Centre = 4;
constexpr int Right = 5;
constexpr int Bottom = 7;

constexpr int Row(int anchor)
{
    return anchor / 3;
}
constexpr int Column(int anchor)
{
    return anchor % 3;
}
constexpr int At(int row, int column)
{
    return row * 3 + column;
}
}  // namespace Anchor

/// The outside of a straight piece of route: its cross-section at the start, and the same moved to the end.
struct SectionBox {
    SectionAnchors start;
    SectionAnchors end;
    /// A unit vector to the left, kept for a section without a width, whose anchors cannot show it.
    Kelvra::Vector3 left;

    const Kelvra::BasicPoint& GetStart(int anchor = Anchor::Centre) const
    {
        return start.at(static_cast<std::size_t>(anchor));
    }
    const Kelvra::BasicPoint& GetEnd(int anchor = Anchor::Centre) const
    {
        return end.at(static_cast<std::size_t>(anchor));
    }
    Kelvra::BasicLine GetAnchorLine(int anchor) const { return {GetStart(anchor), GetEnd(anchor)}; }
    Kelvra::BasicLine GetAxis() const { return GetAnchorLine(Anchor::Centre); }
    /// From the start to the end.
    Kelvra::Vector3 GetVector() const { return GetEnd() - GetStart(); }
    /// A unit vector from the centre to the left side.
    Kelvra::Vector3 GetWidthDirection() const
    {
        const Kelvra::Vector3 toLeft = GetStart(Anchor::Left) - GetStart();
        return toLeft.IsZero() ? left : toLeft.Normalized();
    }
};

/// About the centre, with x along the route, y to the left and z up.
SectionAnchors LocalSectionAnchors(const SectionDescriptor& section);

/// The box whose anchor `alignment` runs from one point to the other, with its width level.
SectionBox ComputeSectionFrame(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to,
                               const SectionDescriptor& section, int alignment);

/// The same, but a vertical box is turned as if it had been reached along the azimuth.
SectionBox ComputeSectionFrameWithAzimuth(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to,
                                          double azimuth, const SectionDescriptor& section, int alignment);

}  // namespace Routing
