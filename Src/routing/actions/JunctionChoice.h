#pragma once

#include "objectmodel/Subtype.h"

#include <optional>

namespace Routing {

/// Whether the domain's junction tools have their library parts. Warns the user when they have not.
bool RequireJunctionParts(Topology::Domain domain);

/// Asks the user for one of the domain's junctions. None when they cancel.
std::optional<ObjectModel::Subtype> ChooseJunctionType(Topology::Domain domain);

}  // namespace Routing
