#include "utility/ports/SidePorts.h"

#include "objectmodel/segments/RigidSegment.h"
#include "utility/ports/PortOperations.h"

#include <algorithm>

namespace Utility {

void DetachSidePortsOffSegment(const Kelvra::BasicPoint& cutPoint, bool refreshPartners,
                               const PortRef& endPort)
{
    const RigidSegmentRef segment = ObjectModel::RigidSegment::CastFrom(Topology::Port::GetOwnerOf(endPort));
    if (!segment) return;

    const Kelvra::BasicPoint keptEnd = segment->GetConstOppositePort(endPort)->GetPosition();
    const Kelvra::BasicLine axis = segment->GetAxis();
    for (const PortRef& port : GetSidePorts(segment)) {
        const double distance = keptEnd.DistanceTo(axis.ProjectPoint(port->GetPosition()));
        if (!Kelvra::IsLessWithin(keptEnd.DistanceTo(cutPoint), distance)) continue;

        const MEPObjectRef takeOff = Topology::Port::GetOwnerOf(DisconnectPortQuietly(port));
        if (refreshPartners && takeOff) takeOff->UpdateConnectedConnectionData();
        segment->RemoveSidePort(port->GetIndex(), /*regenerate=*/false);
    }
}

void ConnectCoincidentPorts(const std::vector<PortRef>& ports, const MEPObjectRef& object)
{
    for (const PortRef& sidePort : GetSidePorts(object)) {
        const Kelvra::BasicPoint position = sidePort->GetPosition();
        // A take-off sits on one side port, even when another one stands at the same place.
        const auto match = std::ranges::find_if(ports, [&](const PortRef& port) {
            return port && !port->IsConnected() && port->GetPosition().IsCoincident(position);
        });
        if (match != ports.end()) sidePort->ConnectTo(*match);
    }
}

std::vector<PortRef> GetSidePorts(const MEPObjectRef& object)
{
    std::vector<PortRef> ports;
    for (int index = FirstSidePortIndex; index < object->GetPortCount(); ++index)
        ports.push_back(object->GetPort(index));
    return ports;
}

}  // namespace Utility
