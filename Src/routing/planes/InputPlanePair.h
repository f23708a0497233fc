#pragma once

#include "routing/CurrentRoutingData.h"

namespace Routing {

class InputCS;

/// Keeps the construction method and the input plane in step.
struct InputPlanePair {
    /// When the host refuses the method's plane, both stay as they are and the palette springs back.
    bool SwitchConstructionMethod(ConstructionMethod method);

    CurrentRoutingData& routingData;
    InputCS& inputCS;
};

}  // namespace Routing
