#pragma once

#include "objectmodel/CableCarrier.h"
#include "objectmodel/fittings/Fitting.h"

namespace ObjectModel {

/// Joins two runs of different size or shape, so its two ends are sized independently.
class Transition : public Persistent<Transition, Fitting> {
public:
    double GetStraightLength() const;
    /// How far port 1 lies off the axis of port 0, in the part frame.
    double GetOffsetY() const;
    double GetOffsetZ() const;
    void SetOffsetY(double offset);
    void SetOffsetZ(double offset);

    void SetFirstPortShape(Topology::Shape shape);
    /// Of port 0 alone.
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    void SetSecondPortShape(Topology::Shape shape);
    void SetSecondPortWidth(double width);
    void SetSecondPortHeight(double height);

    /// By the larger dimension, then by the shape: round before oval before rectangular. Port 0 on a tie.
    ConstPortRef GetSmallerEndPort() const;
    ConstPortRef GetLargerEndPort() const;

    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void DrawFeedback() const override;
};

class DuctTransition : public Persistent<DuctTransition, Transition> {};

class PipeTransition : public Persistent<PipeTransition, Transition> {};

/// A tray reducer: it lies open side up, and port 0 keeps the height that port 1 is matched to.
class CableCarrierTransition : public CableCarrier<CableCarrierTransition, Transition> {
public:
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
};

bool IsTransitionRef(const ConstMEPObjectRef& object);

}  // namespace ObjectModel
