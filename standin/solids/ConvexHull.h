#pragma once

#include "standin/solids/ConvexCell.h"

namespace Standin {

/// The faces of the convex hull of a few dozen finite points; none when the points span no volume.
std::vector<ConvexCell::Face> HullFaces(std::span<const Coord3> points);

}  // namespace Standin
