#pragma once

#include "objectmodel/junctions/CableCarrierJunction.h"
#include "objectmodel/junctions/Junction.h"

namespace ObjectModel {

/// A junction whose branch leaves the main run at an angle.
class Wye : public Persistent<Wye, ShapedJunction> {
public:
    /// In the library part's own unit.
    double GetBranchAngle() const;
    void SetBranchAngle(double angle);
    double GetBranchOffset() const override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;

protected:
    double GetExtraRoll(int ownPortIndex) const override;
};

class DuctWye : public Persistent<DuctWye, Wye> {
public:
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
};

class PipeWye : public Persistent<PipeWye, Wye> {};

class CableCarrierWye : public CableCarrierJunction<CableCarrierWye, Wye> {
public:
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
};

}  // namespace ObjectModel
