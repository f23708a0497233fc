#pragma once

#include "objectmodel/fittings/Fitting.h"

namespace ObjectModel {

/// A duct fitting from which the run goes on parallel to itself, displaced.
class Offset : public Persistent<Offset, Fitting> {
public:
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void DrawFeedback() const override;
};

class DuctOffset : public Persistent<DuctOffset, Offset> {};

}  // namespace ObjectModel
