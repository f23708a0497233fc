#pragma once

#include "host/core/Coord.h"

namespace UI {

/// Moves each side of the box inwards: the left and right sides by dx, the bottom and top by dy. Negative
/// values grow it.
inline void ShrinkRect(VM::Box2& box, double dx, double dy)
{
    box.xMin += dx;
    box.xMax -= dx;
    box.yMin += dy;
    box.yMax -= dy;
}

}  // namespace UI
