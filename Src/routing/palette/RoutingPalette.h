#pragma once

namespace Routing {

/// The palette from which the user sets up and starts a route.
class RoutingPalette {
public:
    /// Hides the palette when it is shown, and else creates or shows it.
    static void Toggle();
    static void Destroy();
};

}  // namespace Routing
