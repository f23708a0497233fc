#pragma once

#include "host/database/Ref.h"
#include "routing/run/RoutingResult.h"

namespace BexelAttr {
class Layer;
}

namespace Routing {

class CurrentRoutingData;

/// Whether the layer exists and may take new elements, visible or not.
bool IsLayerUsable(const Ledra::ConstRef<BexelAttr::Layer>& layer);

/// Makes sure that the routing layer takes new elements and shows them, asking the user where it does not.
class LayerCheck {
public:
    explicit LayerCheck(CurrentRoutingData& routingData) : routingData(routingData) {}

    /// Aborts, with the settings unchanged, when the user cancels.
    RoutingResult Run();

private:
    CurrentRoutingData& routingData;
};

}  // namespace Routing
