/*
 * Connects an element to a clicked port, or sets it into a clicked segment, by way of trial
 * copies. Both paths collect candidates, let the user settle the roll and then the side, and join
 * the one copy taken. The remaining copies are deleted when the candidates go out of scope, on
 * success as on error. The element passed in serves only as the pattern.
 */
#include "utility/placement/PlacedElement.h"

#include "geometry/InfiniteLine.h"
#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/segments/RigidSegment.h"
#include "ui/common/AlertBuilder.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/placement/Candidates.h"
#include "utility/placement/SegmentInsertion.h"

namespace Utility {
namespace {

using Kelvra::BasicPoint;
using Kelvra::InfiniteLine;
using ObjectModel::MEPObject;

constexpr int PlacementMessages = 27402;
enum class PlacementMessage { DifferentToolType = 1 };

// Looks at what is joined to ports 0 and 1, so it must run after the insertion has connected them.
// An end with no element behind it adds nothing to the list.
void AnnounceCutPieces(const ConstMEPObjectRef& inserted)
{
    HostServices::ElementList pieces;
    for (const int index : {0, 1}) {
        const ConstPortRef partner = Topology::Port::GetConnectedPortOf(inserted->GetConstPort(index));
        if (const auto element = MEPObject::GetSymbolOf(Topology::Port::GetOwnerOf(partner)))
            pieces.push_back(element);
    }
    HostApi::Services().NotifyElementsInserted(pieces);
}

}  // namespace

ErrorCode ConnectPlacedElementToPort(const MEPObjectRef& element, const PortRef& ownPort,
                                     const PortRef& targetPort)
{
    if (ownPort->GetDomain() != targetPort->GetDomain()) {
        UI::ShowWarningMessage(RSGetIndString(PlacementMessages, PlacementMessage::DifferentToolType));
        return ErrBadData;
    }

    OwnedCandidates candidates(element->PlaceToPort(ownPort, targetPort));
    const RollChoice choice = ChooseRoll(candidates.rolls, candidates.extraRoll, targetPort,
                                         targetPort->GetJoinPoint(), /*shift=*/true);
    if (choice.error != NoError) return choice.error;

    PortRef chosen;
    // Measured on the loose element, since no copy has been chosen yet at this point.
    const BasicPoint branchPoint = GetBranchReferencePoint(element, targetPort);
    if (const ErrorCode error = TakeChosenPortCandidate(candidates, choice.index, branchPoint, chosen))
        return error;

    targetPort->ConnectTo(chosen);
    const MEPObjectRef placed = chosen->GetModifiableOwner();
    AdoptNeighbourGroupsAndFloors({placed});
    // `placed` is in both lists: its connection data is refreshed and it is added to the project,
    // while only the target's owner is reported to the host as changed.
    RefreshAfterInsertion({placed}, {placed, targetPort->GetModifiableOwner()});
    return NoError;
}

ErrorCode ConnectPlacedElement(const BasicPoint& clickPoint, const RigidSegmentRef& segment,
                               const MEPObjectRef& element)
{
    if (!segment->IsConsistent({.compatibility = true})) return ErrBadData;

    MEPObjectRef inserted;
    if (const ErrorCode error = InsertPlacedElementIntoSegment(clickPoint, element, segment, &inserted))
        return error;
    AnnounceCutPieces(inserted);
    return NoError;
}

ErrorCode InsertPlacedElementIntoSegment(const BasicPoint& clickPoint, const MEPObjectRef& element,
                                         const RigidSegmentRef& segment, MEPObjectRef* inserted)
{
    OwnedCandidates candidates(element->CollectInsertionCandidates(segment, clickPoint, std::nullopt));
    const RollChoice choice =
        ChooseRoll(candidates.rolls, candidates.extraRoll, segment->GetPort(0), clickPoint, /*shift=*/false);
    if (choice.error != NoError) return choice.error;

    MEPObjectRef chosen;
    if (const ErrorCode error = TakeChosenElementCandidate(candidates, choice.index, clickPoint, chosen))
        return error;

    DatabaseContext context;
    context.SwitchToFloorPlan();
    const ErrorCode result = chosen->InsertIntoSegment(segment);
    context.Restore();

    // Once taken, the copy is no longer covered by `candidates`, so a failed insertion has to
    // delete it here. `inserted` is written only on success.
    if (result != NoError)
        MEPObject::DeleteElement(chosen);
    else if (inserted != nullptr)
        *inserted = chosen;
    return result;
}

// Finds how far from port 0 the branch axis crosses the run, and lays that distance off from the
// target along its direction. With port 0 at x = 0, the outlet at x = 10 and a branch crossing at
// x = 4, a target at x = 100 facing +x gives x = 104.
BasicPoint GetBranchReferencePoint(const ConstMEPObjectRef& element, const ConstPortRef& targetPort)
{
    const BasicPoint target = targetPort->GetPosition();
    if (element->GetPortCount() <= 2) return target;

    const ConstPortRef inlet = element->GetConstPort(0);
    BasicPoint outletPosition;
    ConstPortRef branch;
    for (const ConstPortRef& port : element->GetConstPorts()) {
        // A port not parallel to port 0 counts as the branch, the last one if there are several. A
        // parallel port facing the other way is the outlet; port 0 itself matches neither case.
        if (!port->GetDirection().IsParallel(inlet->GetDirection()))
            branch = port;
        else if (!port->GetDirection().IsCodirectional(inlet->GetDirection()))
            outletPosition = port->GetPosition();
    }
    if (!branch) return target;

    const auto runAxis = InfiniteLine::InfiniteLineThroughPoints(inlet->GetPosition(), outletPosition);
    const auto crossing =
        runAxis.Intersect(InfiniteLine::InfiniteLineAlong(branch->GetPosition(), branch->GetDirection()));
    // Axes that do not meet give no crossing, and the target's own position serves instead.
    return crossing ? target + targetPort->GetDirection() * inlet->GetPosition().DistanceTo(*crossing)
                    : target;
}

}  // namespace Utility
