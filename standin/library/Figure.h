#pragma once

#include "standin/library/PartParameters.h"

#include <span>
#include <vector>

namespace Standin {

/// The recipe of a part's body, in the part frame: pieces that each fill the space between two outlines.
/// The pieces may overlap.
class Figure {
public:
    /// The piece keeps only what lies behind all the limits.
    void AddPiece(Polygon first, Polygon second, std::vector<Plane> limits = {});
    /// The section, moved from its pose to the point without turning.
    void AddSweep(const Section& section, const Pose& from, Coord3 to, std::vector<Plane> limits = {});
    void AddBox(const Box3& box);

    Box3 GetBox(const PartFrame& frame, const Placement& placement) const;
    Body MakeBody(const PartFrame& frame, const Placement& placement) const;

private:
    struct Piece {
        Polygon first;
        Polygon second;
        std::vector<Plane> limits;
    };

    std::vector<Piece> pieces;
};

/// The box grown on every side, except past a face that a port lies on and points out of.
Box3 GrowBetweenPorts(const Box3& box, double by, std::span<const Pose> ports);

/// Lines drawn on the surface of a part, in the part frame.
class Markings {
public:
    void AddLine(Coord3 start, Coord3 end) { lines.push_back({start, end}); }
    void AddLoop(const Polygon& corners);
    /// Draws a sign on the four faces of the box that run along X. The sign's corners range from -1 to 1.
    void AddSignAround(const Box3& box, std::span<const Coord2> sign);

    const std::vector<Line>& GetLines() const { return lines; }

private:
    std::vector<Line> lines;
};

}  // namespace Standin
