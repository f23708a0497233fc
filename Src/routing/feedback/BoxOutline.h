#pragma once

#include <vector>

#include "utility/elements/HiddenLines.h"

namespace Routing {

struct SectionBox;

/// The four edges along the box, and the rectangles at its two ends.
std::vector<Utility::Sector3D> GetBoxOutline(const SectionBox& box);

}  // namespace Routing
