#pragma once

#include "objectmodel/CableCarrier.h"
#include "objectmodel/fittings/BendType.h"
#include "objectmodel/fittings/Fitting.h"

namespace ObjectModel {

/// An elbow that turns the run between ports 0 and 1. Its setters do not regenerate it.
class Bend : public Persistent<Bend, Fitting> {
public:
    /// A default bend that stands on the port with its port 0, with the port's size and settings, not yet
    /// connected.
    static Ledra::Ref<Bend> CreateAtPort(const ConstPortRef& port, bool updateSymbol);

    /// In radians.
    double GetBendAngle() const;
    void SetBendAngle(double angle);
    BendType GetType() const;
    void SetBendTypeId(BendType type);
    BendStyle GetBendStyleId() const;
    double GetBendRadius() const;
    double GetThroatLength1() const;
    double GetThroatLength2() const;

    /// The corner where the axes of the two ports meet; the origin when they do not.
    Kelvra::BasicPoint GetControlPoint() const;
    /// From the corner to port 0 or 1. It follows the parameters at once, without a regeneration.
    virtual double GetLegLength(int portIndex) const;

    Kelvra::BasicPoint GetReferencePoint() const override;
    void RefreshReferenceZ() override;
    void SetReferenceZToCorner();

    void SetShape(Topology::Shape shape);
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void DrawFeedback() const override;
};

class DuctBend : public Persistent<DuctBend, Bend> {};

/// Its legs include its connectors.
class PipeBend : public Persistent<PipeBend, Bend> {
public:
    double GetLegLength(int portIndex) const override;
};

class CableCarrierBend : public CableCarrier<CableCarrierBend, Bend> {};

}  // namespace ObjectModel
