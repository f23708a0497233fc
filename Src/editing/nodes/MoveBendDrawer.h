#pragma once

#include "editing/EditActionDrawer.h"
#include "editing/nodes/NodeEditSides.h"

namespace Editing {

/// Shows the legs of a dragged node, and the outlines of what lies along them.
class MoveBendDrawer : public EditActionDrawer {
public:
    explicit MoveBendDrawer(const NodeEditSides& sides) : sides(sides) {}

    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override
    {
        DrawLine(start, current);
        for (const NodeEditSide& side : sides) DrawLine(side.neighbour->GetCorner(), current);
    }

    void DrawTracking(const Kelvra::BasicPoint&, const Kelvra::BasicPoint& current) override
    {
        for (const NodeEditSide& side : sides) {
            if (!side.neighbour->GetCorner().IsCoincident(current)) side.chain.DrawFeedback();
        }
    }

private:
    const NodeEditSides& sides;
};

}  // namespace Editing
