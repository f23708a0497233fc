#pragma once

#include "editing/EditActionDrawer.h"
#include "editing/flexible/FlexNodeEditState.h"

namespace Editing {

/// Shows the outline of a flexible duct as the filters have left it.
class MoveFlexDrawer : public EditActionDrawer {
public:
    MoveFlexDrawer(const FlexNodeEditState& state, double width) : state(state), width(width) {}

    void DrawTracking(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

private:
    const FlexNodeEditState& state;
    double width;
};

}  // namespace Editing
