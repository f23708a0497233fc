#pragma once

#include "host/elements/GeneralElem.h"
#include "standin/solids/Body.h"

#include <vector>

namespace Standin {

/// What any element fills, in project coordinates, with its openings cut and its solid operations applied.
Body SolidOf(const Elvo::GeneralElem& element);

/// The elements whose common volume with this one is its body, for as long as their links last.
std::vector<Ledra::ConstRef<Elvo::GeneralElem>> IntersectingTools(const Elvo::GeneralElem& element);

}  // namespace Standin
