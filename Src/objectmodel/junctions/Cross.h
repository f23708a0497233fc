#pragma once

#include "objectmodel/junctions/CableCarrierJunction.h"
#include "objectmodel/junctions/Junction.h"

namespace ObjectModel {

/// A junction with two branches, ports 2 and 3, that face opposite ways.
class Cross : public Persistent<Cross, ShapedJunction> {
public:
    /// Does nothing: the width of a cross changes only through its ports.
    void SetWidth(double width) override;
    bool ResizePorts(const Topology::PortSize& size, const std::vector<PortRef>& ports) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment) override;
    bool AllowsReversedPlacement() const override;
};

class PipeCross : public Persistent<PipeCross, Cross> {
public:
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
};

class CableCarrierCross : public CableCarrierJunction<CableCarrierCross, Cross> {
public:
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
};

}  // namespace ObjectModel
