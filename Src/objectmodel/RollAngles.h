#pragma once

#include "topology/Port.h"

#include <initializer_list>
#include <vector>

namespace ObjectModel {

// Rolls are matched exactly, so they are computed here alone and never reduced to a full turn.

bool IsLevel(const Kelvra::Vector3& direction);
/// Whether a unit vector points straight up or down.
bool IsPlumb(const Kelvra::Vector3& direction);

/// `baseRoll` plus each of these numbers of quarter turns, without the rolls that are excluded.
std::vector<double> QuarterTurns(double baseRoll, std::initializer_list<int> quarters,
                                 const std::vector<double>& excluded = {});
std::vector<double> AllQuarterTurns(double baseRoll, const std::vector<double>& excluded = {});

/// The roll at which a fitting lies flat in a level run; none in another run.
std::vector<double> FlatRoll(const Topology::PortAxes& target, double baseRoll,
                             const std::vector<double>& excluded);
/// That roll, and the one half a turn further.
std::vector<double> FlatRollsBothWays(const Topology::PortAxes& target, double baseRoll,
                                      const std::vector<double>& excluded);

}  // namespace ObjectModel
