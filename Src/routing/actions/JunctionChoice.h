#pragma once

#include "objectmodel/Subtype.h"

#include <optional>

namespace Routing {

/// What came of a click on the side of a segment.
enum class JunctionResult {
    Inserted = 0,
    Failed = -1,
    NotApplicable = -2,  ///< the click is an ordinary one
    Cancelled = -4,
};

/// Whether the domain's junction tools have their library parts. Warns the user when they have not.
bool RequireJunctionParts(Topology::Domain domain);

/// Asks the user for one of the domain's junctions. None when they cancel.
std::optional<ObjectModel::Subtype> ChooseJunctionType(Topology::Domain domain);

}  // namespace Routing
