#pragma once

#include "host/elements/Symb.h"
#include "standin/core/Placement.h"

#include <vector>

// What the library part makes of an element's present parameters and placement, in project coordinates.
// An element whose part is missing has no shape.
namespace Standin {

class Body;

Placement PlacementOf(const BexelElem::LumoObject& element);

std::vector<Coord3> HotspotsOf(const BexelElem::LumoObject& element);
std::vector<Line> PickableLinesOf(const BexelElem::LumoObject& element);
/// The point that lands on the click when the element is set into a segment.
Coord3 MeasuringPointOf(const BexelElem::LumoObject& element);
Body BodyOf(const BexelElem::LumoObject& element);

}  // namespace Standin
