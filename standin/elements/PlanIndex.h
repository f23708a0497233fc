#pragma once

#include "host/elements/GeneralElem.h"

namespace Standin {

/// The project elements whose plan box, snap points included, meets the box, in database order. The index
/// behind it catches up with the elements that changed since it was last asked.
Ledra::RefList<Elvo::GeneralElem> FindElementsInPlan(const VM::Box2& box);

/// The same for the box that reaches so far from the point.
Ledra::RefList<Elvo::GeneralElem> FindElementsInPlan(VM::Coord2 point, double reach);

/// Has the element measured again, although it has not changed itself.
void MarkForPlanIndex(const Ledra::ConstRef<Elvo::GeneralElem>& element);
/// Catches up now rather than at the next search.
void UpdatePlanIndex();

}  // namespace Standin
