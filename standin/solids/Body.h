#pragma once

#include "standin/solids/ConvexCell.h"

#include <vector>

namespace Standin {

/// A filled solid, as convex cells that do not overlap.
class Body {
public:
    /// A box given in the local frame of the placement. A flat box gives an empty body.
    static Body FromBox(const Box3& box, const Placement& placement = {});

    bool IsEmpty() const { return cells.empty(); }
    const std::vector<ConvexCell>& GetCells() const { return cells; }
    const Box3& GetBox() const { return box; }
    double GetVolume() const;

    /// Adds whatever of the cell the body does not fill yet.
    void Unite(ConvexCell cell);
    /// Cuts the other body out of this one, as an opening does to its wall.
    void Subtract(const Body& other);
    Body CommonWith(const Body& other) const;

    /// Takes the body from the local frame of the placement into the project.
    void Place(const Placement& placement);

private:
    void Append(ConvexCell cell);

    std::vector<ConvexCell> cells;
    Box3 box = EmptyBox;
};

/// The volume that both bodies fill: exactly 0 when they only touch.
double CommonVolume(const Body& first, const Body& second);

}  // namespace Standin
