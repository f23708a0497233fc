#pragma once

#include "utility/References.h"

#include <vector>

namespace BexelElem {
class Group;
}

namespace Utility {

using GroupRef = Ledra::Ref<BexelElem::Group>;

/// Whether the host wants new elements to join the groups of their neighbours.
bool ShouldAdoptNeighbourGroups();

/// A new, empty group in the current database.
GroupRef CreateElementGroup();
GroupRef GroupElementsOfObjects(const std::vector<MEPObjectRef>& objects);

}  // namespace Utility
