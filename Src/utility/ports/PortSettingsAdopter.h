#pragma once

#include "utility/References.h"

#include <cstdint>

namespace Routing {
class CurrentRoutingData;
}

namespace Utility {

/// Copies the properties of a port into the routing settings, so that a route continues what it starts from.
class PortSettingsAdopter {
public:
    enum Step : std::uint32_t {
        ConnectionTypeStep = 1 << 0,
        LayerStep = 1 << 1,
        ConnectorHeightStep = 1 << 2,
        ConnectorDiameterStep = 1 << 3,
        SectionSizeStep = 1 << 4,
        SystemStep = 1 << 5,
    };

    PortSettingsAdopter();

    void DisableSteps(std::uint32_t steps) { disabledSteps |= steps; }
    void AdoptFrom(const ConstPortRef& port) const;

private:
    bool IsEnabled(Step step) const { return (disabledSteps & step) == 0; }

    Routing::CurrentRoutingData& settings;
    std::uint32_t disabledSteps = 0;
};

}  // namespace Utility
