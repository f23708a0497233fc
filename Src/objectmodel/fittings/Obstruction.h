#pragma once

#include "objectmodel/fittings/Fitting.h"

namespace ObjectModel {

/// A duct fitting that sits in a level, straight run and leads it past an obstacle.
class Obstruction : public Persistent<Obstruction, Fitting> {
public:
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    InsertionCandidates
    CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment, const Kelvra::BasicPoint& point,
                               const std::optional<Kelvra::BasicPoint>& pointToAvoid) override;
    ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment) override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void DrawFeedback() const override;
};

class DuctObstruction : public Persistent<DuctObstruction, Obstruction> {};

/// An obstruction that arches over the obstacle, or dips under it when it is upside down.
class VerticalObstruction : public Persistent<VerticalObstruction, Obstruction> {
public:
    double GetObstructionHeight() const;
    void SetObstructionHeight(double height);

    /// The reference height is the mean of the two ends and the crown.
    void UpdateReferenceZ();
    void RefreshReferenceZ() override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;

private:
    bool IsFrameUpright() const;
    double ComputeReferenceZ() const;
};

class DuctVerticalObstruction : public Persistent<DuctVerticalObstruction, VerticalObstruction> {};

}  // namespace ObjectModel
