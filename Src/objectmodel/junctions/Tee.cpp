#include "objectmodel/junctions/Tee.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "utility/placement/SegmentInsertion.h"

namespace ObjectModel {

ErrorCode Tee::InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment)
{
    return Utility::InsertFittingIntoSegment(GetPort(1), segment);
}

std::vector<double> Tee::GetAllowedRollAngles(const Topology::PortAxes&, double baseRoll,
                                              const std::vector<double>& excluded) const
{
    return AllQuarterTurns(baseRoll, excluded);
}

bool Tee::AllowsReversedPlacement() const
{
    return false;
}

Topology::ConstPortRef Tee::GetConstOppositePort(const ConstPortRef& port) const
{
    return GetOpposedEnd(*this, port);
}

double Tee::GetExtraRoll(int ownPortIndex) const
{
    return ownPortIndex == 1 ? Kelvra::Pi : 0.0;
}

std::vector<double> CableCarrierTee::GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                          const std::vector<double>& excluded) const
{
    return FlatRollsBothWays(target, baseRoll, excluded);
}

}  // namespace ObjectModel
