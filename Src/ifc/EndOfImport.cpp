// The passes that finish an import, once all its elements and connections are known.

#include "ifc/IFCImporter.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/PipeConnector.h"
#include "topology/PortSize.h"

#include <algorithm>
#include <unordered_set>

namespace IFC {
namespace {

using namespace ObjectModel;
using namespace Topology;

/// A section that is not round may not lean both ways, as a branch would that leaves a sloped straight
/// sideways.
bool WouldTilt(const TakeOff& takeOff, const PortAxes& seated)
{
    const auto isProfiled = [](const ConstPortRef& port) { return IsProfiled(port->GetShape()); };
    return seated.IsTilted() && std::ranges::any_of(takeOff.GetConstPorts(), isProfiled);
}

/// A take-off is imported at the point of its host's surface where its port 1 belongs. The side port is
/// brought there, and the take-off is then stood on it. One of another domain could never join it.
bool SeatOnSidePort(TakeOff& takeOff, const PortRef& sidePort)
{
    const PortRef seat = takeOff.GetSecondPort();
    const auto host = RigidSegment::CastFrom(Port::GetOwnerOf(sidePort));
    if (!seat || !host || !host->IsBranchPort(sidePort) ||
        seat->GetConnectorClass() != sidePort->GetConnectorClass())
        return false;

    const Kelvra::Vector3 inward = seat->GetDirection();
    host->SetProgramFlag();
    host->SetPortPosition(sidePort->GetIndex(), takeOff.GetLocation());
    if (!inward.IsPerpendicular(host->GetDirection()) || WouldTilt(takeOff, {-inward, -host->GetDirection()}))
        return false;

    host->SetPortDirections(sidePort->GetIndex(), -inward);
    sidePort->AdoptSettingsFrom(seat, /*swapSizes=*/false);
    host->Regenerate();

    takeOff.SetProgramFlag();
    takeOff.MountOnSegment(host, sidePort);
    takeOff.Regenerate();
    takeOff.PlaceAtPort(seat, sidePort, /*roll=*/0.0);
    return true;
}

bool HasJoint(const ConstPortRef& port, ConnectionClass joint)
{
    return port->GetConnectionType().GetClass() == joint;
}

/// The pipe keeps its diameter.
void TakeOverFlange(const PortRef& end, const PortRef& flange)
{
    const double diameter = end->GetWidth();
    end->AdoptSettingsFrom(flange, /*swapSizes=*/false);
    const auto pipeEnd = PipeConnector::CastFrom(end);
    const auto pipeFlange = PipeConnector::CastFrom(flange);
    if (pipeEnd && pipeFlange) pipeEnd->SetConnectorWidth(pipeFlange->GetConnectorWidth());
    end->SetWidth(diameter);
}

/// The other end and the side ports stay where they are.
void Lengthen(RigidSegment& segment, const PortRef& end, double by)
{
    segment.SetStraightLength(segment.GetStraightLength() + by);
    if (end->GetIndex() != 0) return;

    const Kelvra::Vector3 shift = end->GetDirection() * by;
    segment.MoveBy(shift, {.force = true});
    for (int index = EndPortCount; index < segment.GetPortCount(); ++index)
        segment.SetPortPosition(index, segment.GetPort(index)->GetPosition() - shift);
}

/// Merges the adapter into the pipe at its plain side, whose end then stands in for the flanged side.
bool Absorb(const Ledra::Ref<RigidSegment>& adapter, int plainSide, PortPairQueue& queue)
{
    const PortRef plain = adapter->GetPort(plainSide);
    const PortRef flange = adapter->GetOtherEndPort(plain);
    if (!HasJoint(plain, ConnectionClass::Plain) || !HasJoint(flange, ConnectionClass::Flanged)) return false;

    const PortRef end = queue.FindPartner(plain);
    const Ledra::Ref<RigidSegment> pipe = PipeRigidSegment::CastFrom(Port::GetOwnerOf(end));
    if (!pipe || pipe == adapter || pipe->IsBranchPort(end) || !HasJoint(end, ConnectionClass::Plain))
        return false;

    pipe->SetProgramFlag();
    pipe->SetSameConnection(false);
    TakeOverFlange(end, flange);
    Lengthen(*pipe, end, adapter->GetStraightLength());
    pipe->Regenerate();

    queue.TakePartner(plain);
    if (const PortRef beyond = queue.TakePartner(flange)) queue.Append(end, beyond);
    MEPObject::DeleteElement(adapter);
    return true;
}

/// Its ports are taken out of the queue, which would otherwise join the ports of an element that is gone.
void LeaveOut(const Ledra::Ref<TakeOff>& takeOff, PortPairQueue& queue)
{
    for (const PortRef& port : takeOff->GetPorts())
        while (queue.TakePartner(port)) continue;  // it may stand in several pairs
    MEPObject::DeleteElement(takeOff);
}

}  // namespace

/// One that cannot be placed stays in the model where it was made, but does not count as converted. There its
/// section may lean both ways, as the record had it; the model holds no such section, so it is left out.
void IFCImporter::PlaceTakeOffs()
{
    std::unordered_set<PortRef> seats;
    for (const auto& [takeOff, record] : tables.takeOffs) {
        if (takeOff && PlaceTakeOff(takeOff, record, seats) == NoError) continue;
        --convertedCount;
        if (takeOff && !takeOff->HasNoVerticalProfiledPort()) LeaveOut(takeOff, tables.portPairs);
    }
}

/// A side port takes one take-off. Were a file to join it to a second one as well, that one would carry it
/// off and leave the first one on the duct unjoined, so the second one is not seated.
ErrorCode IFCImporter::PlaceTakeOff(const Ledra::Ref<TakeOff>& takeOff, const IFCMEPElement& record,
                                    std::unordered_set<PortRef>& seats)
{
    std::optional<PartIdentity> identity;
    if (IdentifyObject(record, identity) != NoError || !identity) return ErrBadData;
    const PortRef seat = tables.portPairs.FindPartner(takeOff->GetSecondPort());
    if (seats.contains(seat) || !SeatOnSidePort(*takeOff, seat)) return ErrBadData;
    seats.insert(seat);

    PortTable registeredAlready;
    return ApplyRecord(record, *identity, takeOff, registeredAlready);
}

void IFCImporter::AbsorbAdapters()
{
    for (const MEPObjectRef& object : tables.adapters) {
        const auto adapter = RigidSegment::CastFrom(object);
        if (!adapter || adapter->GetPortCount() != EndPortCount) continue;
        if (!Absorb(adapter, 0, tables.portPairs)) Absorb(adapter, 1, tables.portPairs);
    }
}

/// Ports that do not fit together stay apart, without a message. Each pair lets go of its ports once used.
void IFCImporter::ConnectQueuedPorts()
{
    tables.portPairs.Drain([](const PortPairQueue::Pair& pair) {
        const auto& [first, second] = pair;
        if (first && second && first != second && first->CheckCompatibility(second, JoinedPortChecks))
            first->ConnectTo(second);
    });
}

void IFCImporter::RemoveUnusedSidePorts() const
{
    for (const MEPObjectRef& object : tables.createdObjects) {
        const auto segment = RigidSegment::CastFrom(object);
        if (!segment) continue;
        for (int index = segment->GetPortCount() - 1; index >= EndPortCount; --index)
            if (!segment->GetPort(index)->IsConnected())
                segment->RemoveSidePort(index, /*updateSymbol=*/false);
    }
}

/// Each reference is let go of while its element is at hand, rather than in a pass of its own.
void IFCImporter::FinishElements()
{
    for (MEPObjectRef& object : tables.createdObjects) {
        if (!object) continue;  // an absorbed adapter
        object->UpdateConnectedConnectionData();
        object->SetReferenceZFromPorts();
        object = nullptr;
    }
}

}  // namespace IFC
