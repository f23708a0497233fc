/*
 * Places a duct offset on a port with both ends matched in size, and chooses its quarter turns by
 * how the target runs and how its width lies.
 */
#include "objectmodel/fittings/Offset.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "utility/feedback/Outlines.h"
#include "utility/ports/MepPortPair.h"

namespace ObjectModel {

PortCandidates Offset::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    // The extra roll is 90 degrees for port 0 and 270 for port 1, half a turn apart.
    return PlaceAtAllowedRolls(ownPort, target, (ownPort->GetIndex() == 1 ? 3.0 : 1.0) * Kelvra::HalfPi);
}

void Offset::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    MatchPortAndOppositeTo(*this, ownPort, target, swapSizes);
}

std::vector<double> Offset::GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                 const std::vector<double>& excluded) const
{
    if (IsPlumb(target.direction)) return AllQuarterTurns(baseRoll, excluded);
    // A sloping run, neither plumb nor level, allows no roll.
    if (!IsLevel(target.direction)) return {};
    // Either pair lies half a turn apart: from a base roll of 0, a level width gives 0 and 180
    // degrees, any other 270 and 90.
    return IsLevel(target.widthDirection) ? QuarterTurns(baseRoll, {0, 2}, excluded)
                                          : QuarterTurns(baseRoll, {3, 1}, excluded);
}

Topology::ConstPortRef Offset::GetConstOppositePort(const ConstPortRef& port) const
{
    return GetOpposedEnd(*this, port);
}

void Offset::DrawFeedback() const
{
    Utility::DrawSegmentFeedback(Self());
}

}  // namespace ObjectModel
