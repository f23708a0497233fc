#pragma once

#include "objectmodel/Subtype.h"
#include "topology/Domain.h"

#include <vector>

// Whether elements can be made from the tools' current defaults.
namespace Utility {

bool IsMEPToolDefault(ObjectModel::Subtype subtype);
bool AreMEPToolDefaults(const std::vector<ObjectModel::Subtype>& subtypes);
/// The rigid straight, the bend and the transition, of which the domain's routes are made.
bool AreDomainToolDefaultsMEP(Topology::Domain domain);

}  // namespace Utility
