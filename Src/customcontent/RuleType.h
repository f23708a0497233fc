#pragma once

#include "topology/Domain.h"

#include <cstddef>
#include <cstdint>

namespace CustomContent {

/// The kinds of part that the generator makes.
enum class RuleType : std::int32_t {
    None = -1,
    DuctFitting,
    PipeFitting,
    DuctFlowTerminal,
    PipeFlowTerminal,
    DuctInlineFlowDevice,
    PipeInlineFlowDevice,
    FlowEquipment,
};

/// What the ports of a part to be say about its kind.
struct PortArrangement {
    Topology::Domain domain = Topology::Domain::None;  ///< None unless all ports have the same.
    std::size_t count = 0;
    bool inLine = false;  ///< There are two, and they face away from each other along one axis.

    constexpr bool Suits(RuleType kind) const
    {
        const bool duct = domain == Topology::Domain::Duct;
        const bool pipe = domain == Topology::Domain::Pipe;
        switch (kind) {
        case RuleType::DuctFitting: return duct && count > 0;
        case RuleType::PipeFitting: return pipe && count > 0;
        case RuleType::DuctFlowTerminal: return duct && count == 1;
        case RuleType::PipeFlowTerminal: return pipe && count == 1;
        case RuleType::DuctInlineFlowDevice: return duct && inLine;
        case RuleType::PipeInlineFlowDevice: return pipe && inLine;
        case RuleType::FlowEquipment: return true;
        case RuleType::None: break;
        }
        return false;
    }
};

}  // namespace CustomContent
