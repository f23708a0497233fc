#include "addon/reactions/ConnectionRepair.h"

#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/DuctConnector.h"
#include "utility/elements/Editability.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SidePorts.h"

#include <algorithm>

namespace AddOn {

using namespace ObjectModel;
using namespace Topology;

const Ledra::OrderedAssociation1N<MEPObject, MEPObject> CopyAssociation{
    VM::Guid("{6A2281D6-2820-43FB-821C-B71924B789F5}")};

void TrackedObjects::NoteChangeOf(const MEPObjectRef& object)
{
    toRefresh.Add(object);
    if (!tracked.Contains(object)) toNotify.Add(object);
}

namespace {

bool IsBlocked(const ConstMEPObjectRef& object)
{
    return Utility::IsElementBlocked(/*checkOwnership=*/true, object);
}

/// The take-off that sits on its segment with this port.
Ledra::Ref<TakeOff> TakeOffSeatedBy(const PortRef& port)
{
    const auto takeOff = TakeOff::CastFrom(port->GetModifiableOwner());
    return takeOff && takeOff->IsSecondPort(port) ? takeOff : nullptr;
}

/// Passes over any port but a side port of a rigid segment.
void RemoveIfSidePort(const PortRef& port)
{
    if (const auto segment = RigidSegment::CastFrom(port->GetModifiableOwner()))
        segment->RemoveSidePort(port->GetIndex(), /*updateSymbol=*/false);
}

void ConnectCopiesOf(const ConstPortRef& left, const ConstPortRef& right)
{
    const auto leftCopies = CopyAssociation.GetAll(left->GetOwner());
    const auto rightCopies = CopyAssociation.GetAll(right->GetOwner());
    for (std::size_t set = 0; set < std::min(leftCopies.size(), rightCopies.size()); ++set)
        leftCopies[set]->GetPort(left->GetIndex())->ConnectTo(rightCopies[set]->GetPort(right->GetIndex()));
}

/// From the last port down, so that the copies keep the source's numbering for the ports still to come.
void FreeCopiesOfOutsidePartners(TrackedObjects& objects, const ConstMEPObjectRef& source)
{
    for (int index = source->GetPortCount() - 1; index >= 0; --index) {
        const ConstMEPObjectRef neighbour = source->GetConstPort(index)->GetConnectedOwnerConst();
        if (!neighbour || objects.sources.Contains(neighbour)) continue;

        for (const MEPObjectRef& copy : CopyAssociation.GetAll(source)) {
            if (Ledra::Is<TakeOff>(neighbour)) RemoveIfSidePort(copy->GetPort(index));
            objects.toRefresh.Add(copy);
        }
    }
}

/// Checks one connection of a tracked object.
class ConnectionCheck {
public:
    ConnectionCheck(TrackedObjects& objects, const PortRef& port, bool checkTrackedPairs)
        : objects(objects),
          port(port),
          partner(port->GetConnectedPort()),
          object(port->GetModifiableOwner()),
          neighbour(port->GetConnectedOwner()),
          trusted(!checkTrackedPairs && objects.tracked.Contains(neighbour))
    {
    }

    void Run() const
    {
        if (const auto takeOff = TakeOffSeatedBy(port)) {
            CheckSeat(takeOff);
            return;
        }

        const auto segment = RigidSegment::CastFrom(object);
        const auto carried = TakeOffSeatedBy(partner);
        const bool carries = !segment || !carried || KeepCarrying(segment, carried);
        if (trusted || (carries && port->CheckCompatibility(partner, JoinedPortChecks))) return;
        Disconnect();
        RemoveIfSidePort(port);
        RemoveIfSidePort(partner);
    }

private:
    /// The take-off has been moved or changed. A segment that may not be touched keeps its side ports as they
    /// are, and the take-off lets go of it.
    void CheckSeat(const Ledra::Ref<TakeOff>& takeOff) const
    {
        const Mounting mounting = takeOff->CheckMounting();
        if (!Utility::MayTakeNewConnection(neighbour)) {
            if (!trusted) Disconnect();
        } else if (!mounting.unseated && partner->IsSidePort()) {
            FitSidePortTo(takeOff, mounting.crossed);
        } else if (!mounting.unseated) {
            // An end of another element takes the section of the whole element, whose other ends would move
            // away from their partners, so the seat stays joined to it only while the two still fit.
            if (!trusted && !port->CheckCompatibility(partner, JoinedPortChecks)) Disconnect();
        } else if (!trusted || mounting.onSurface) {
            Disconnect();
            RemoveIfSidePort(partner);
            if (mounting.onSurface) Reseat(takeOff);
        }
    }

    void FitSidePortTo(const Ledra::Ref<TakeOff>& takeOff, bool crossed) const
    {
        if (!partner->CheckCompatibility(port, {.swapSizes = crossed})) {
            partner->AdoptSettingsFrom(port, /*swapSizes=*/crossed);
            objects.NoteChangeOf(neighbour);
        }
        const auto duct = DuctConnector::CastFrom(partner);
        if (duct && !Kelvra::IsEqualWithin(duct->GetWallThickness(), takeOff->GetConnectorValue())) {
            duct->SetWallThickness(takeOff->GetConnectorValue());
            objects.NoteChangeOf(neighbour);
        }
    }

    void Reseat(const Ledra::Ref<TakeOff>& takeOff) const
    {
        const auto segment = RigidSegment::CastFrom(neighbour);
        const PortRef sidePort = segment ? segment->AddSidePort(takeOff->GetSeat()) : nullptr;
        if (!sidePort) return;
        sidePort->AdoptSettingsFrom(port, /*swapSizes=*/false);
        sidePort->ConnectTo(port);
    }

    /// The segment has been moved or changed. False when the take-off cannot follow it.
    bool KeepCarrying(const Ledra::Ref<RigidSegment>& segment, const Ledra::Ref<TakeOff>& takeOff) const
    {
        if (!segment->IsSidePortPlacementValid(port)) return false;
        if (takeOff->IsHostSegmentDataOutdated(segment)) {
            if (!Utility::IsElementEditable(takeOff)) return false;
            takeOff->MountOnSegment(segment, /*sidePort=*/nullptr);
            objects.NoteChangeOf(takeOff);
            FreeBranchUnlessItFits(takeOff->GetFirstPort());
        }
        if (!port->CheckCompatibility(partner, {})) port->AdoptSettingsFrom(partner, /*swapSizes=*/false);
        return true;
    }

    /// The outlet of a take-off moves with the surface of its segment.
    void FreeBranchUnlessItFits(const PortRef& outlet) const
    {
        const MEPObjectRef branch = outlet->GetConnectedOwner();
        if (!branch || outlet->CheckCompatibility(outlet->GetConnectedPort(), JoinedPortChecks)) return;
        outlet->Disconnect();
        objects.NoteChangeOf(branch);
    }

    void Disconnect() const
    {
        port->Disconnect();
        objects.toRefresh.Add(object);
        objects.NoteChangeOf(neighbour);
    }

    TrackedObjects& objects;
    const PortRef port;
    const PortRef partner;
    const MEPObjectRef object;
    const MEPObjectRef neighbour;
    const bool trusted;
};

PortRef FindFreePortFitting(const PortRef& port)
{
    for (const PortRef& other : Utility::FindPortsAtPoint(port->GetConnectionPoint())) {
        if (other != port && !other->IsConnected() && port->CheckCompatibility(other, JoinedPortChecks) &&
            Utility::MayTakeNewConnection(other->GetOwner()))
            return other;
    }
    return nullptr;
}

}  // namespace

void ReconnectCopies(TrackedObjects& objects)
{
    // Ports are paired by their index, so no side port may go before every connection is made. The sources
    // keep their own connections meanwhile, so the first pass already finds those with a partner outside.
    // Each connection is made once, from its left side, and none depends on another: the first pass begins
    // with the sources copied last, which are still at hand from their cloning.
    const std::vector<ConstMEPObjectRef>& sources = objects.sources.GetMembers();
    std::vector<bool> hasOutsidePartner(sources.size());
    for (std::size_t i = sources.size(); i-- > 0;) {
        for (const ConstPortRef& port : MEPObject::GetConstPortsOf(sources[i])) {
            const ConstMEPObjectRef neighbour = port->GetConnectedOwnerConst();
            if (!neighbour) continue;
            if (!objects.sources.Contains(neighbour))
                hasOutsidePartner[i] = true;
            else if (port->IsLeftOfConnection())
                ConnectCopiesOf(port, port->GetConnectedPortConst());
        }
    }
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (hasOutsidePartner[i] && sources[i]) FreeCopiesOfOutsidePartners(objects, sources[i]);
}

void CheckTrackedConnections(TrackedObjects& objects, bool checkTrackedPairs)
{
    for (const MEPObjectRef& object : objects.tracked) {
        for (const PortRef& port : MEPObject::GetPortsOf(object)) {
            if (port && port->GetConnectedOwner()) ConnectionCheck(objects, port, checkTrackedPairs).Run();
        }
    }
}

void ConnectFreePorts(TrackedObjects& objects)
{
    for (const MEPObjectRef& object : objects.tracked) {
        if (IsBlocked(object)) continue;
        for (const PortRef& port : object->GetPorts()) {
            const PortRef other = port->IsConnected() ? nullptr : FindFreePortFitting(port);
            if (!other) continue;
            port->ConnectTo(other);
            objects.toRefresh.Add(object);
            objects.NoteChangeOf(other->GetModifiableOwner());
        }
    }
}

void CloseUnusedSidePorts(TrackedObjects& objects)
{
    for (const MEPObjectRef& object : objects.tracked) {
        if (!Ledra::Is<RigidSegment>(object)) continue;
        for (const PortRef& port : Utility::GetSidePorts(object)) {
            if (port->IsConnected()) continue;
            RemoveIfSidePort(port);
            objects.toRefresh.Add(object);
        }
    }
}

void CloseVacatedSidePorts(TrackedObjects& objects)
{
    for (const PortRef& sidePort : objects.vacatedSidePorts) {
        if (!sidePort || sidePort->IsConnected()) continue;
        const MEPObjectRef segment = sidePort->GetModifiableOwner();
        if (!Utility::MayTakeNewConnection(segment)) continue;
        RemoveIfSidePort(sidePort);
        objects.NoteChangeOf(segment);
    }
    objects.vacatedSidePorts.clear();
}

}  // namespace AddOn
