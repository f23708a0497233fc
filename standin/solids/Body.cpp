/*
 * Builds and combines solids by cutting convex cells against each other. A body is a list of
 * disjoint cells plus the box around them, and the two must change together: Append extends the
 * box cell by cell, while Place measures it anew. Unite and Subtract share CutOut, which replaces
 * pieces by what is left of them outside a cutter.
 */
#include "standin/solids/Body.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Standin {

namespace {

void CutOut(std::vector<ConvexCell>& pieces, const ConvexCell& cutter)
{
    std::vector<ConvexCell> rest;
    for (ConvexCell& piece : pieces) {
        if (Overlap(piece.GetBox(), cutter.GetBox()))
            std::ranges::move(std::move(piece).Without(cutter), std::back_inserter(rest));
        else
            rest.push_back(std::move(piece));
    }
    pieces = std::move(rest);
}

}  // namespace

Body Body::FromBox(const Box3& box, const Placement& placement)
{
    Body body;
    if (auto cell = ConvexCell::FromBox(box)) body.Append(std::move(*cell));
    body.Place(placement);
    return body;
}

double Body::GetVolume() const
{
    double volume = 0.0;
    for (const ConvexCell& cell : cells) volume += cell.GetVolume();
    return volume;
}

void Body::Unite(ConvexCell cell)
{
    // Measured before the cell is moved away.
    const Box3 reach = cell.GetBox();
    std::vector<ConvexCell> pieces;
    pieces.push_back(std::move(cell));
    for (const ConvexCell& present : cells)
        if (Overlap(reach, present.GetBox())) CutOut(pieces, present);
    // The pieces overlap neither each other nor a present cell, so GetVolume can add up cells
    // without counting space twice.
    for (ConvexCell& piece : pieces) Append(std::move(piece));
}

void Body::Subtract(const Body& other)
{
    std::vector<ConvexCell> pieces = std::exchange(cells, {});
    // Include can only grow a box, so it restarts from nothing.
    box = EmptyBox;
    for (const ConvexCell& cutter : other.cells) CutOut(pieces, cutter);
    for (ConvexCell& piece : pieces) Append(std::move(piece));
}

Body Body::CommonWith(const Body& other) const
{
    Body common;
    for (const ConvexCell& own : cells) {
        if (!Overlap(own.GetBox(), other.box)) continue;
        // Cells within one body are disjoint, so the common parts of the pairs are too and need no
        // further cutting.
        for (const ConvexCell& cell : other.cells)
            if (auto piece = own.CommonWith(cell)) common.Append(std::move(*piece));
    }
    return common;
}

void Body::Place(const Placement& placement)
{
    box = EmptyBox;
    for (ConvexCell& cell : cells) {
        cell.Place(placement);
        Include(box, cell.GetBox());
    }
}

void Body::Append(ConvexCell cell)
{
    Include(box, cell.GetBox());
    cells.push_back(std::move(cell));
}

double CommonVolume(const Body& first, const Body& second)
{
    return first.CommonWith(second).GetVolume();
}

}  // namespace Standin
