#include "utility/placement/SegmentInsertion.h"

#include "objectmodel/segments/RigidSegment.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/RunWalks.h"
#include "utility/sets/MemberOperations.h"

#include <algorithm>

namespace Utility {
namespace {

using ObjectModel::RigidSegment;

/// The fitting being set in. Its front port faces the way of the segment's port 1.
struct ThroughPorts {
    MEPObjectRef fitting;
    PortRef back;
    PortRef front;
};

/// The fitting took the joint of the segment's first end. A segment end that has another one, on a piece cut
/// off the same segment or on a segment beyond a joint the fitting reaches over, meets the fitting with the
/// fitting's joint, in its own size; the segment's other end keeps its own.
void TakeJointOf(const PortRef& segmentEnd, const PortRef& fittingPort)
{
    if (segmentEnd->GetConnectionType() == fittingPort->GetConnectionType()) return;
    RigidSegment::CastFrom(segmentEnd->GetModifiableOwner())->SetSameConnection(false);
    const Topology::PortSize size = segmentEnd->GetSize();
    segmentEnd->AdoptSettingsFrom(fittingPort, /*swapSizes=*/false);
    segmentEnd->SetSize(size);
}

/// Moves the free end of a segment to a port of the fitting, and joins them.
void ButtAgainst(const PortRef& segmentEnd, const PortRef& fittingPort)
{
    const RigidSegmentRef segment = RigidSegment::CastFrom(segmentEnd->GetModifiableOwner());
    TakeJointOf(segmentEnd, fittingPort);
    segment->MoveEndPortTo(segmentEnd, fittingPort->GetPosition(), {.keepSidePorts = true});
    segment->SetReferenceZFromPorts();
    segmentEnd->ConnectTo(fittingPort);
}

/// Leaves each take-off on the piece on which it stands. Both pieces still span the whole segment.
void ShareOutTakeOffs(const RigidSegmentRef& nearPiece, const RigidSegmentRef& farPiece,
                      const ThroughPorts& ports)
{
    std::vector<PortRef> takeOffPorts;
    for (const PortRef& sidePort : GetSidePorts(nearPiece))
        takeOffPorts.push_back(DisconnectPortQuietly(sidePort));

    DetachSidePortsOffSegment(ports.front->GetPosition(), /*refreshPartners=*/false, nearPiece->GetPort(1));
    DetachSidePortsOffSegment(ports.back->GetPosition(), /*refreshPartners=*/false, farPiece->GetPort(0));
    ConnectCoincidentPorts(takeOffPorts, nearPiece);
    ConnectCoincidentPorts(takeOffPorts, farPiece);
}

/// The fitting lies inside the segment, which keeps the part before it. A clone takes the part beyond.
void SplitPieceAroundFitting(const ThroughPorts& ports, const RigidSegmentRef& segment)
{
    const RigidSegmentRef farPiece = RigidSegment::CastFrom(segment->CloneElement());
    ShareOutTakeOffs(segment, farPiece, ports);

    if (const PortRef neighbour = DisconnectPortQuietly(segment->GetPort(1)))
        farPiece->GetPort(1)->ConnectTo(neighbour);
    ButtAgainst(farPiece->GetPort(0), ports.front);
    ButtAgainst(segment->GetPort(1), ports.back);
    ports.fitting->SetReferenceZFromPorts();

    const std::vector<MEPObjectRef> newObjects{farPiece, ports.fitting};
    AdoptNeighbourGroupsAndFloors(newObjects, farPiece->GetPort(1));
    RefreshAfterInsertion(newObjects, {ports.fitting, segment, farPiece});
}

/// The fitting reaches over a joint or an open end. The segments under its ends are cut back, and those that
/// it covers are deleted.
void BridgePiecesWithFitting(const ThroughPorts& ports, const RunSpan& span)
{
    const auto& [back, front] = span;
    const RunLocation& kept = back.beyondTheEnd ? front : back;
    const RunLocation& other = back.beyondTheEnd ? back : front;
    const PortRef firstCovered = other.beyondTheEnd ? other.segment->GetOppositePort(other.entryPort)
                                                    : other.entryPort->GetConnectedPort();
    std::vector<MEPObjectRef> covered = CollectRunObjects(firstCovered, kept.segment);
    DeleteAllObjects(covered);

    std::vector<MEPObjectRef> touched{ports.fitting};
    const auto cutBack = [&](const RunLocation& location, const PortRef& fittingPort) {
        if (location.beyondTheEnd) return;
        DisconnectPortQuietly(location.entryPort);
        ButtAgainst(location.entryPort, fittingPort);
        touched.push_back(location.segment);
    };
    cutBack(back, ports.back);
    cutBack(front, ports.front);
    ports.fitting->SetReferenceZFromPorts();

    AdoptNeighbourGroupsAndFloors({ports.fitting});
    RefreshAfterInsertion({ports.fitting}, touched);
}

}  // namespace

ErrorCode InsertFittingIntoSegment(const PortRef& fittingPort, const RigidSegmentRef& segment)
{
    const std::optional<RunSpan> span = LocateFittingOnRun(fittingPort, segment);
    if (!span) return ErrBadData;

    const MEPObjectRef fitting = fittingPort->GetModifiableOwner();
    const ThroughPorts ports{fitting, fitting->GetOppositePort(fittingPort), fittingPort};
    const auto& [back, front] = *span;
    if (back.segment == front.segment && !back.beyondTheEnd && !front.beyondTheEnd)
        SplitPieceAroundFitting(ports, segment);
    else
        BridgePiecesWithFitting(ports, *span);
    return NoError;
}

void RefreshAfterInsertion(const std::vector<MEPObjectRef>& newObjects,
                           const std::vector<MEPObjectRef>& touchedObjects)
{
    DatabaseContext context;
    context.SwitchToFloorPlan();
    for (const MEPObjectRef& object : touchedObjects) {
        RefreshConnectionDataIfOutdated(object);
        if (std::ranges::find(newObjects, object) == newObjects.end()) NotifyHostElementChanged(object);
    }
    for (const MEPObjectRef& object : newObjects) object->AddToProject();
    context.Restore();
}

}  // namespace Utility
