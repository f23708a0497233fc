// An MEP object's port list, and the searches among its ports.

#include "objectmodel/MEPObject.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/library/HostLibraryServices.h"
#include "host/services/HostServices.h"
#include "objectmodel/Associations.h"

#include <algorithm>

namespace ObjectModel {

using Kelvra::BasicPoint;
using Topology::ConstPortRef;
using Topology::Port;
using Topology::PortRef;

namespace {

// Goes through the ports in list order and answers the first one that passes the test, or null
// when none does. Where several ports would pass, the order of the association decides.
template <class Test>
PortRef FindPort(const MEPObject& object, Test test)
{
    const std::vector<PortRef> ports = MEPObjectToPortsAssociation.GetAll(object.GetRef());
    const auto found = std::ranges::find_if(ports, [&](const PortRef& port) { return test(*port); });
    return found != ports.end() ? *found : nullptr;
}

// The list comes in by value, so the filter works on its own copy and the object's real port list
// stays as it is. The template serves lists of const and of mutable references alike.
template <class Reference>
std::vector<Reference> KeepPortsAtPlanPoint(std::vector<Reference> ports, const BasicPoint& point,
                                            bool onlyFree)
{
    std::erase_if(ports, [&](const Reference& port) {
        // With onlyFree set, a connected port is dropped before its position is even looked at.
        // Otherwise the plan position alone decides.
        return (onlyFree && port->IsConnected()) || !port->GetPosition().IsCoincidentInPlan(point);
    });
    return ports;
}

}  // namespace

int MEPObject::GetPortCount() const
{
    return static_cast<int>(MEPObjectToPortsAssociation.GetConnectionCount(GetRef()));
}

int MEPObject::GetPortCountOf(const ConstMEPObjectRef& object)
{
    return static_cast<int>(MEPObjectToPortsAssociation.GetConnectionCount(object));
}

bool MEPObject::HasPort(const ConstPortRef& port) const
{
    return MEPObjectToPortsAssociation.IsConnected(GetRef(), port);
}

PortRef MEPObject::GetPort(int index)
{
    // The const method does the search and the cast only restores mutability, so both forms give
    // the same port. The other mutable getters here that end in ConstCast work the same way.
    return Ledra::ConstCast(GetConstPort(index));
}

ConstPortRef MEPObject::GetConstPort(int index) const
{
    // The sign has to be tested before the cast: as an unsigned size, -1 would become a huge
    // index.
    if (index < 0) return nullptr;
    return MEPObjectToPortsAssociation.GetAt(GetRef(), static_cast<std::size_t>(index));
}

ConstPortRef MEPObject::GetConstPortOf(const ConstMEPObjectRef& object, int index)
{
    if (index < 0) return nullptr;
    return MEPObjectToPortsAssociation.GetAt(object, static_cast<std::size_t>(index));
}

std::vector<PortRef> MEPObject::GetPorts()
{
    return GetPortsOf(Self());
}

std::vector<ConstPortRef> MEPObject::GetConstPorts() const
{
    return GetConstPortsOf(Self());
}

std::vector<PortRef> MEPObject::GetPortsOf(const MEPObjectRef& object)
{
    return MEPObjectToPortsAssociation.GetAll(object);
}

std::vector<ConstPortRef> MEPObject::GetConstPortsOf(const ConstMEPObjectRef& object)
{
    const std::vector<PortRef> ports = MEPObjectToPortsAssociation.GetAll(object);
    // A vector of PortRef does not convert to a vector of ConstPortRef, so the list is rebuilt
    // element by element.
    return {ports.begin(), ports.end()};
}

ErrorCode MEPObject::AppendPort(const PortRef& port)
{
    return MEPObjectToPortsAssociation.Connect(Self(), port);
}

ErrorCode MEPObject::RemovePort(const PortRef& port)
{
    // The port is cut off from its neighbour while it still belongs to this object, and only then
    // leaves the list. A port that this object does not own keeps its connection.
    if (HasPort(port) && port->IsConnected()) port->Disconnect();
    return MEPObjectToPortsAssociation.Disconnect(GetRef(), port);
}

PortRef MEPObject::GetOtherEndPort(const ConstPortRef& port)
{
    return Ledra::ConstCast(GetConstOtherEndPort(port));
}

ConstPortRef MEPObject::GetConstOtherEndPort(const ConstPortRef& port) const
{
    // A missing port gets index -1 and so ends in null, as does any port from index 2 on. Index 0
    // leads to port 1 and index 1 to port 0. The index is applied to this object's own list, so
    // the port has to be one of its ports.
    const int index = port ? port->GetIndex() : -1;
    return index == 0 || index == 1 ? GetConstPort(1 - index) : nullptr;
}

PortRef MEPObject::GetOppositePort(const ConstPortRef& port)
{
    return Ledra::ConstCast(GetConstOppositePort(port));
}

// The only port that faces the other way, provided that none faces the same way.
ConstPortRef MEPObject::GetConstOppositePort(const ConstPortRef& port) const
{
    if (!port) return nullptr;
    const Kelvra::Vector3 direction = port->GetDirection();
    ConstPortRef opposite;
    for (const ConstPortRef& other : GetConstPorts()) {
        if (other == port) continue;
        const Kelvra::Vector3 otherDirection = other->GetDirection();
        // Equal directions have a difference of zero, opposite ones a sum of zero. For a port
        // facing (1, 0, 0), one facing (-1, 0, 0) sums to zero and is the candidate. One facing
        // (0, 1, 0) gives a sum and a difference of length 1.41 and is passed over. A second one
        // facing (1, 0, 0) ends the search with null.
        if ((direction - otherDirection).IsNotLongerThan(Kelvra::Tolerance)) return nullptr;
        if (!(direction + otherDirection).IsNotLongerThan(Kelvra::Tolerance)) continue;
        // Two candidates leave the choice open, so neither is answered. The loop also can't stop
        // at the first candidate, because a later port may still rule it out.
        if (opposite) return nullptr;
        opposite = other;
    }
    return opposite;
}

PortRef MEPObject::GetMainPort()
{
    return Ledra::ConstCast(GetConstMainPort());
}

ConstPortRef MEPObject::GetConstMainPort() const
{
    return FindPort(*this, [](const Port& port) { return port.IsMainConnector(); });
}

bool MEPObject::IsBranchPort(const ConstPortRef&) const
{
    return false;
}

void MEPObject::RemoveSidePort(int, bool, ParamStore) {}

std::vector<ConstMEPObjectRef> MEPObject::GetConnectedObjects() const
{
    std::vector<ConstMEPObjectRef> neighbours;
    for (const ConstPortRef& port : GetConstPorts()) {
        // Ports without a connected owner add nothing. A neighbour joined at two ports is listed
        // twice, as duplicates are not removed.
        if (ConstMEPObjectRef neighbour = port->GetConnectedOwnerConst())
            neighbours.push_back(std::move(neighbour));
    }
    return neighbours;
}

PortRef MEPObject::FindPortConnectedTo(const ConstMEPObjectRef& neighbour)
{
    // Without this test, a null neighbour would equal the missing owner of an unconnected port,
    // and that port would be answered as a match.
    if (!neighbour) return nullptr;
    return FindPort(*this, [&](const Port& port) { return port.GetConnectedOwnerConst() == neighbour; });
}

PortRef MEPObject::FindPortAt(const BasicPoint& point, bool onlyFree)
{
    return Ledra::ConstCast(FindConstPortAt(point, onlyFree));
}

ConstPortRef MEPObject::FindConstPortAt(const BasicPoint& point, bool onlyFree) const
{
    return FindPort(*this, [&](const Port& port) {
        return !(onlyFree && port.IsConnected()) && port.GetPosition().IsCoincident(point);
    });
}

std::vector<PortRef> MEPObject::CollectPortsAtPlanPoint(const BasicPoint& point, bool onlyFree)
{
    return KeepPortsAtPlanPoint(GetPorts(), point, onlyFree);
}

std::vector<ConstPortRef> MEPObject::CollectConstPortsAtPlanPoint(const BasicPoint& point,
                                                                  bool onlyFree) const
{
    return KeepPortsAtPlanPoint(GetConstPorts(), point, onlyFree);
}

BasicPoint MEPObject::GetToolDefaultOffset(Subtype subtype, bool ofCurrentTool)
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    const std::optional<Elvo::Tool> tool =
        ofCurrentTool ? HostApi::Services().GetCurrentTool() : library.GetTool(ToCode(subtype));
    // When no tool is found, the answer is a default-constructed point and not an error.
    return tool ? Kelvra::ToPoint(library.GetToolDefault(*tool).GetOffset(), 0.0) : BasicPoint{};
}

std::vector<PortRef> MEPObject::CollectPortsAtDefaultOffset(Subtype subtype, bool ofCurrentTool)
{
    const BasicPoint insertionPoint = GetLocation() + GetToolDefaultOffset(subtype, ofCurrentTool).AsVector();
    // Connected ports are wanted here too, so the result can hold ports that are already in use.
    return CollectPortsAtPlanPoint(insertionPoint, /*onlyFree=*/false);
}

}  // namespace ObjectModel
