#pragma once

#include "host/elements/NeigData.h"
#include "standin/core/Vector.h"

#include <optional>
#include <vector>

namespace Standin {

/// How near the pointer must come to a hotspot or a line, in metres.
constexpr double SnapDistance = 0.001;

/// Where a script points. Without a height, or in the plan, only x and y count.
struct PointerPosition {
    Coord2 plan;
    std::optional<double> z;
};

struct Snap {
    NeigData record;
    Coord3 point;  ///< with its true elevation, also in the plan
};

enum class SnapSpace { Plan, Model };

/// One snap for each element at the position: its hotspot if it has one there, else a point on one of its
/// lines. Hotspots come before lines, and older elements before newer ones. Without a filter all kinds count.
std::vector<Snap> FindSnaps(const PointerPosition& position, SnapSpace space,
                            const NeigStore* filter = nullptr);
/// What the pointer snaps to in the current window.
std::optional<Snap> FindSnapInWindow(const PointerPosition& position);

}  // namespace Standin
