/*
 * Treats an object and the take-offs mounted on it as one unit. The constructor settles the main
 * object, the reference port and the through port once; the queries then go through the main
 * object's ports and look for a take-off at each. GetExternalPort translates a member's port into
 * the place where the unit meets its surroundings, and the lists of connected ports are built on
 * it.
 */
#include "utility/network/UnitManager.h"

#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/elements/Editability.h"

#include <algorithm>

namespace Editing {
namespace {

using ObjectModel::TakeOff;
using Topology::Port;

/// The port that carries the object, when that is a mounted take-off.
ConstPortRef GetCarryingPort(const ConstMEPObjectRef& object)
{
    // A take-off's second port sits on its carrier, and its first port is the branch. An object
    // that is no take-off has no carrying port.
    const ConstTakeOffRef takeOff = TakeOff::CastFrom(object);
    return takeOff ? Port::GetConnectedPortOf(takeOff->GetConstSecondPort()) : nullptr;
}

ConstTakeOffRef GetTakeOffMountedAt(const ConstPortRef& port)
{
    // A take-off may also touch this port with its branch. It is mounted here only if its second
    // port leads back to the same port.
    const ConstMEPObjectRef neighbour = port->GetConnectedOwnerConst();
    return GetCarryingPort(neighbour) == port ? TakeOff::CastFrom(neighbour) : nullptr;
}

}  // namespace

UnitManager::UnitManager(const ConstMEPObjectRef& object, const ConstPortRef& port)
{
    if (!object) return;

    const ConstPortRef carryingPort = GetCarryingPort(object);
    const ConstMEPObjectRef carrier = Port::GetOwnerOf(carryingPort);
    mainObject = carrier ? carrier : object;

    // The port is compared with the object passed in, not with the main object, since it may
    // belong to the take-off. When it does not match, the reference port and the through port both
    // stay null.
    if (Port::GetOwnerOf(port) != object) return;
    // Whichever port of a mounted take-off was given, the carrying port takes its place.
    referencePort = carrier ? carryingPort : port;
    throughPort = mainObject->GetConstOppositePort(referencePort);
}

bool UnitManager::HasThroughPort() const
{
    return throughPort.ObjectExists();
}

std::vector<ConstPortRef> UnitManager::GetMainPorts() const
{
    return ObjectModel::MEPObject::GetConstPortsOf(mainObject);
}

std::vector<ConstTakeOffRef> UnitManager::GetTakeOffs() const
{
    std::vector<ConstTakeOffRef> takeOffs;
    for (const ConstPortRef& port : GetMainPorts()) {
        if (const ConstTakeOffRef takeOff = GetTakeOffMountedAt(port)) takeOffs.push_back(takeOff);
    }
    return takeOffs;
}

std::vector<ConstMEPObjectRef> UnitManager::GetMembers() const
{
    if (!mainObject) return {};
    std::vector<ConstMEPObjectRef> members{mainObject};
    for (const ConstTakeOffRef& takeOff : GetTakeOffs()) members.push_back(takeOff);
    return members;
}

bool UnitManager::IsEditable() const
{
    // An empty unit is not editable, although all_of would pass its empty member list.
    return mainObject && std::ranges::all_of(GetMembers(), Utility::IsElementEditable);
}

bool UnitManager::HasBlockedMember() const
{
    // An empty unit counts as blocked.
    return !mainObject || std::ranges::any_of(GetMembers(), [](const ConstMEPObjectRef& member) {
        return Utility::IsElementBlocked(/*checkOwnership=*/true, member);
    });
}

bool UnitManager::IsConsistent(const Topology::ConsistencyChecks& checks) const
{
    // An empty unit has no members to check and passes here, unlike in IsEditable.
    return std::ranges::all_of(GetMembers(),
                               [&](const ConstMEPObjectRef& member) { return member->IsConsistent(checks); });
}

// A port of the main object gives the branch of the take-off mounted there, or itself when there
// is none. Either port of a mounted take-off gives that take-off's branch. A port of an object
// outside the unit gives null.
ConstPortRef UnitManager::GetExternalPort(const ConstPortRef& port) const
{
    if (!mainObject || !port) return nullptr;

    const ConstMEPObjectRef owner = port->GetOwner();
    if (owner == mainObject) {
        const ConstTakeOffRef takeOff = GetTakeOffMountedAt(port);
        return takeOff ? takeOff->GetConstFirstPort() : port;
    }
    const bool isMountedHere = Port::GetOwnerOf(GetCarryingPort(owner)) == mainObject;
    return isMountedHere ? TakeOff::CastFrom(owner)->GetConstFirstPort() : nullptr;
}

std::vector<ConstPortRef>
UnitManager::ConnectedExternalPortsAt(const std::vector<ConstPortRef>& mainPorts) const
{
    std::vector<ConstPortRef> connected;
    for (const ConstPortRef& port : mainPorts) {
        const ConstPortRef external = GetExternalPort(port);
        // The test is on the external port: a main port whose take-off has an open branch is left
        // out, though the main port itself is connected.
        if (Port::IsRefConnected(external)) connected.push_back(external);
    }
    return connected;
}

std::vector<ConstPortRef> UnitManager::GetConnectedExternalPorts() const
{
    return ConnectedExternalPortsAt(GetMainPorts());
}

std::vector<ConstPortRef> UnitManager::GetConnectedBranchPorts() const
{
    std::vector<ConstPortRef> ports = GetMainPorts();
    // Both are erased as main ports, before the translation to external ports. If the unit was
    // made from a take-off, the reference port is its carrying port, so that take-off's own branch
    // is left out too.
    std::erase(ports, referencePort);
    std::erase(ports, throughPort);
    return ConnectedExternalPortsAt(ports);
}

Kelvra::BasicPoint UnitManager::GetTakeOffPosition(const ConstTakeOffRef& takeOff) const
{
    const ConstRigidSegmentRef segment = ObjectModel::RigidSegment::CastFrom(mainObject);
    const ConstPortRef carryingPort = GetCarryingPort(takeOff);
    // A default point stands for no position, when the main object is no rigid segment or the
    // take-off is not mounted.
    if (!segment || !carryingPort) return {};
    return segment->GetAxis().ProjectPoint(carryingPort->GetPosition());
}

std::vector<ConstTakeOffRef> UnitManager::GetTakeOffsAlongSegment() const
{
    if (!Ledra::Is<ObjectModel::RigidSegment>(mainObject) || !referencePort) return {};

    const Kelvra::BasicPoint origin = referencePort->GetPosition();
    std::vector<ConstTakeOffRef> takeOffs = GetTakeOffs();
    // Take-offs at equal distance keep the order of their ports: distances 2, 0.5 and 2 give the
    // second, the first, then the third.
    std::ranges::stable_sort(takeOffs, {}, [&](const ConstTakeOffRef& takeOff) {
        return origin.DistanceTo(GetTakeOffPosition(takeOff));
    });
    return takeOffs;
}

}  // namespace Editing
