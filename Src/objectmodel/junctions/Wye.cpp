#include "objectmodel/junctions/Wye.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"

namespace ObjectModel {

double Wye::GetBranchAngle() const
{
    return GetNumParam(GetAddParPtr(), Param::BranchAngle);
}

void Wye::SetBranchAngle(double angle)
{
    ModifyParams([&](Params& params) { SetNumParam(params, Param::BranchAngle, angle); });
}

double Wye::GetBranchOffset() const
{
    return GetNumParam(GetAddParPtr(), Param::BranchOffset);
}

Topology::ConstPortRef Wye::GetConstOppositePort(const ConstPortRef& port) const
{
    return GetOpposedEnd(*this, port);
}

double Wye::GetExtraRoll(int ownPortIndex) const
{
    return ownPortIndex == 1 ? Kelvra::Pi : 0.0;
}

std::vector<double> DuctWye::GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                  const std::vector<double>& excluded) const
{
    return FlatRollsBothWays(target, baseRoll, excluded);
}

std::vector<double> CableCarrierWye::GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                          const std::vector<double>& excluded) const
{
    return FlatRollsBothWays(target, baseRoll, excluded);
}

}  // namespace ObjectModel
