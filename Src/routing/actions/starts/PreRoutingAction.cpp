/*
 * Holds the steps that the kinds of start share: noting how a start ended, adopting the settings
 * of the clicked port, and testing that port.
 */
#include "routing/actions/starts/PreRoutingAction.h"

#include "routing/run/PlacementContext.h"
#include "topology/Port.h"
#include "utility/ports/PortSettingsAdopter.h"

namespace Routing {

PreRoutingAction::PreRoutingAction(PlacementContext& runContext)
    : context(runContext), routingData(runContext.routingData)
{
}

StartResult PreRoutingAction::ConcludeStart(StartResult result)
{
    // Written on each call, so a resumed start that ends in `Abort` clears an earlier success.
    startToBeConnected = result == StartResult::Prepared;
    return result;
}

void PreRoutingAction::AdoptStartPort()
{
    Utility::PortSettingsAdopter().AdoptFrom(startPort);
    context.touchedObjects.push_back(startPort->GetModifiableOwner());
}

bool IsUsableStartPort(const Topology::ConstPortRef& port)
{
    return port && port->CheckConsistency({.connectedData = true, .compatibility = true});
}

}  // namespace Routing
