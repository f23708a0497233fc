#include "utility/ports/PortSettingsAdopter.h"

#include "objectmodel/MEPObject.h"
#include "routing/CurrentRoutingData.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"
#include "utility/elements/Attributes.h"
#include "utility/ports/SectionFrame.h"

namespace Utility {

PortSettingsAdopter::PortSettingsAdopter() : settings(Routing::CurrentRoutingData::Instance()) {}

void PortSettingsAdopter::AdoptFrom(const ConstPortRef& port) const
{
    if (!port) return;

    if (IsEnabled(ConnectionTypeStep)) settings.SetConnectionType(port->GetConnectionType());
    if (IsEnabled(LayerStep) && port->GetOwner()) settings.SetLayerIndex(port->GetOwner()->GetLayer());
    if (IsEnabled(ConnectorHeightStep) && Topology::IsDuctConnectorRef(port))
        settings.SetConnectorHeight(port->GetConnectorHeightOrDiameter());
    if (IsEnabled(ConnectorDiameterStep) && Topology::IsPipeConnectorRef(port))
        settings.SetConnectorDiameter(port->GetConnectorHeightOrDiameter());
    // A port without a size leaves the route its own, and the route's start bridges the two.
    const Topology::PortSize size = SectionFrame(port, /*makeLevel=*/true).GetSize();
    if (IsEnabled(SectionSizeStep) && !size.IsEmpty()) settings.SetSectionSize(size);
    if (IsEnabled(SystemStep) && IsMEPSystemUsableForDomain(port->GetSystemIndex(), settings.GetDomain()))
        settings.SetMEPSystemIndex(port->GetSystemIndex());
}

}  // namespace Utility
