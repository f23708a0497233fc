#pragma once

#include "objectmodel/devices/FlowDevice.h"

namespace ObjectModel {

/// An outlet at the open end of a run, such as a diffuser or a sprinkler. It never follows a neighbour's
/// offset.
class FlowTerminal : public Persistent<FlowTerminal, FlowDevice> {
public:
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    void SetMEPSystem(std::int16_t system, bool regenerate) override;

protected:
    ErrorCode PrepareOffset(Editing::OffsetPrepareToken& token) const override;
};

class DuctFlowTerminal : public Persistent<DuctFlowTerminal, FlowTerminal> {};

class PipeFlowTerminal : public Persistent<PipeFlowTerminal, FlowTerminal> {};

}  // namespace ObjectModel
