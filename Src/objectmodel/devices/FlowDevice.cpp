/*
 * Ends a run at a device by naming no opposite port, and offers no placement of equipment on a
 * port.
 */
#include "objectmodel/devices/FlowDevice.h"

#include "utility/ports/MepPortPair.h"

namespace ObjectModel {

Topology::ConstPortRef FlowDevice::GetConstOppositePort(const ConstPortRef&) const
{
    return nullptr;
}

PortCandidates FlowEquipment::PlaceToPort(const PortRef&, const ConstPortRef&)
{
    return {};
}

}  // namespace ObjectModel
