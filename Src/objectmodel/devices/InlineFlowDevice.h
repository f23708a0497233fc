#pragma once

#include "objectmodel/devices/FlowDevice.h"

namespace ObjectModel {

/// A device such as a valve or a filter, through which the run passes straight from port 0 to port 1.
class InlineFlowDevice : public Persistent<InlineFlowDevice, FlowDevice> {
public:
    /// Only the joined port takes the target's system: the two ends may belong to different ones.
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    InsertionCandidates
    CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment, const Kelvra::BasicPoint& point,
                               const std::optional<Kelvra::BasicPoint>& pointToAvoid) override;
    ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment) override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void SetMEPSystem(std::int16_t system, bool regenerate) override;
    void DrawFeedback() const override;

protected:
    ErrorCode PrepareOffset(Editing::OffsetPrepareToken& token) const override;
};

class DuctInlineFlowDevice : public Persistent<DuctInlineFlowDevice, InlineFlowDevice> {};

class PipeInlineFlowDevice : public Persistent<PipeInlineFlowDevice, InlineFlowDevice> {};

}  // namespace ObjectModel
