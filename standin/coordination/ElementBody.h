#pragma once

#include "host/elements/GeneralElem.h"
#include "standin/solids/Body.h"

namespace Standin {

/// What any element fills, in project coordinates, with its openings cut and its solid operations applied.
Body SolidOf(const Elvo::GeneralElem& element);

}  // namespace Standin
