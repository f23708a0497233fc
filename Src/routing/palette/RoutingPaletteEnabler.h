#pragma once

#include "geometry/events/AddOnEventNotifier.h"

namespace Routing {

/// Brings the routing palette back with the first project, unless the user had closed it. From then on the
/// palette looks after itself.
class RoutingPaletteEnabler : public Kelvra::IAddOnEventObserver {
public:
    static RoutingPaletteEnabler& Instance();

    void OnHostEvent1() override { ReopenPalette(); }
    void OnHostEvent2() override { ReopenPalette(); }
    void OnHostEvent4() override { ReopenPalette(); }

private:
    static void ReopenPalette();
};

}  // namespace Routing
