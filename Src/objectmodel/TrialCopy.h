#pragma once

#include "objectmodel/PlacementCandidates.h"
#include "objectmodel/Refs.h"
#include "utility/ports/MepPortPair.h"

#include <functional>

namespace ObjectModel {

/// One copy of the object, fitted unrolled to the target port, or none when it does not fit. `adoptSettings`
/// gives the copy and its port what they take over from the target beyond the size.
PortCandidates PlaceOneCopy(const MEPObject& object, const Topology::ConstPortRef& ownPort,
                            const Topology::ConstPortRef& target,
                            const std::function<void(MEPObject& copy, Topology::Port& port)>& adoptSettings);

}  // namespace ObjectModel
