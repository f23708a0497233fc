/*
 * Computes candidate roll angles in radians, as quarter-turn steps from a base roll. The flat
 * variants only choose the steps from the target's axes and leave the sum and the exclusion to
 * QuarterTurns.
 */
#include "objectmodel/RollAngles.h"

#include <algorithm>
#include <cmath>

namespace ObjectModel {

bool IsLevel(const Kelvra::Vector3& direction)
{
    return Kelvra::IsZeroWithin(direction.z);
}

bool IsPlumb(const Kelvra::Vector3& direction)
{
    // The absolute value lets up and down both pass; the length has to be 1.
    return Kelvra::IsEqualWithin(std::abs(direction.z), 1.0);
}

std::vector<double> QuarterTurns(double baseRoll, std::initializer_list<int> quarters,
                                 const std::vector<double>& excluded)
{
    std::vector<double> rolls;
    for (const int quarter : quarters) {
        const double roll = baseRoll + quarter * Kelvra::HalfPi;
        if (std::ranges::find(excluded, roll) == excluded.end()) rolls.push_back(roll);
    }
    return rolls;
}

std::vector<double> AllQuarterTurns(double baseRoll, const std::vector<double>& excluded)
{
    return QuarterTurns(baseRoll, {0, 1, 2, 3}, excluded);
}

std::vector<double> FlatRoll(const Topology::PortAxes& target, double baseRoll,
                             const std::vector<double>& excluded)
{
    if (!IsLevel(target.direction)) return {};
    // A level width needs no turn, any other gets one quarter: from base 0 that is HalfPi.
    return QuarterTurns(baseRoll, {IsLevel(target.widthDirection) ? 0 : 1}, excluded);
}

std::vector<double> FlatRollsBothWays(const Topology::PortAxes& target, double baseRoll,
                                      const std::vector<double>& excluded)
{
    if (!IsLevel(target.direction)) return {};
    const int flat = IsLevel(target.widthDirection) ? 0 : 1;
    // If flat is 1, the steps are 1 and 3.
    return QuarterTurns(baseRoll, {flat, flat + 2}, excluded);
}

}  // namespace ObjectModel
