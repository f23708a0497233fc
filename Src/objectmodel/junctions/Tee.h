#pragma once

#include "objectmodel/junctions/CableCarrierJunction.h"
#include "objectmodel/junctions/Junction.h"

namespace ObjectModel {

/// A junction with one branch at right angles, the same from either end.
class Tee : public Persistent<Tee, ShapedJunction> {
public:
    ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment) override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
    bool AllowsReversedPlacement() const override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;

protected:
    double GetExtraRoll(int ownPortIndex) const override;
};

class DuctTee : public Persistent<DuctTee, Tee> {};

class PipeTee : public Persistent<PipeTee, Tee> {};

class CableCarrierTee : public CableCarrierJunction<CableCarrierTee, Tee> {
public:
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
};

}  // namespace ObjectModel
