#pragma once

#include <vector>

namespace Utility {
struct MepPair;
struct MepPortPair;
}  // namespace Utility

namespace ObjectModel {

/// The orientations in which an element could be placed, as trial copies outside the project. Whoever asked
/// for them keeps one copy and deletes the others. No rolls means that the element does not fit.
template <class Pair>
struct PlacementCandidates {
    std::vector<Pair> pairs;    ///< A direct and a reversed copy; either may be missing.
    std::vector<double> rolls;  ///< The roll angle of each pair.
    double extraRoll = 0.0;     ///< Added to every roll when the choice is shown to the user.
};

/// Copies fitted to a port, named by their fitted ports.
using PortCandidates = PlacementCandidates<Utility::MepPortPair>;

/// Copies set into a segment.
using InsertionCandidates = PlacementCandidates<Utility::MepPair>;

}  // namespace ObjectModel
