#pragma once

#include "utility/sets/MEPObjectSet.h"

#include <vector>

// New elements take the group and the home story of the elements they are connected to. The first neighbour
// that is a rigid segment decides; without one, the last neighbour met.
namespace Utility {

/// Two objects share a set when connections join them through listed objects alone. Missing ones are dropped.
std::vector<ConnectedSet> SplitIntoConnectedGroups(const std::vector<ConstMEPObjectRef>& objects);
std::vector<ConnectedSet> SplitIntoConnectedGroups(const std::vector<MEPObjectRef>& objects);

/// A set without a grouped neighbour gets a new group of its own.
void AdoptGroupOfConnectedNeighbours(const std::vector<ConnectedSet>& sets);
/// The same, but such a set stays ungrouped.
void JoinGroupOfConnectedNeighbours(const std::vector<ConnectedSet>& sets);
/// The elements keep their absolute elevation.
void AdoptFloorOfConnectedNeighbours(const std::vector<ConnectedSet>& sets);

/// Both, for elements just inserted or connected; groups only when the host wants it. `farPort` is the far
/// end of a piece split off a segment: what lies beyond it is no neighbour, and the piece starts no new
/// group.
void AdoptNeighbourGroupsAndFloors(const std::vector<MEPObjectRef>& objects,
                                   const ConstPortRef& farPort = {});

}  // namespace Utility
