/*
 * Brings the palette back on host events once a project database exists, the current window suits
 * routing and the stored preference says so.
 */
#include "routing/palette/RoutingPaletteEnabler.h"

#include "geometry/services/HostEnvironment.h"
#include "geometry/services/RegistryFlags.h"
#include "routing/palette/RoutingPalette.h"

namespace Routing {

RoutingPaletteEnabler& RoutingPaletteEnabler::Instance()
{
    static RoutingPaletteEnabler instance;
    return instance;
}

void RoutingPaletteEnabler::ReopenPalette()
{
    // A palette that already exists is left alone, even while it is hidden.
    if (RoutingPalette::Find() || !Kelvra::GetModelDatabase() || !RoutingPalette::SuitsCurrentWindow())
        return;
    if (Kelvra::GetBoolPreference(Kelvra::Flags::RoutingPaletteVisible)) RoutingPalette::Open();
}

}  // namespace Routing
