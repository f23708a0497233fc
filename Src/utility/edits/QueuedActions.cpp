/*
 * Carries out postponed changes to the model, in queue order. The actions hold their references
 * from construction on and act in Execute. Execution does not remove an action, so an insertion
 * that failed, or never ran, deletes its loose fitting when the action is destroyed.
 */
#include "utility/edits/QueuedActions.h"

#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/junctions/CombinationWye.h"
#include "objectmodel/junctions/SanitaryTee.h"
#include "objectmodel/junctions/Tee.h"
#include "objectmodel/junctions/Wye.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/ports/PortOperations.h"
#include "utility/sets/MemberOperations.h"

namespace Utility {

void ExecuteQueuedActions(const ActionQueue& queue)
{
    for (const auto& action : queue) action->Execute();
}

void QDisconnectBoth::Execute()
{
    DisconnectPort(port);
}

QSetPortPosition::QSetPortPosition(const RigidSegmentRef& owner, const PortRef& endPort,
                                   const Kelvra::BasicPoint& target)
    : segment(owner), port(endPort), position(target)
{
}

void QSetPortPosition::Execute()
{
    if (segment && port) segment->MoveEndPortTo(port, position, {.keepSidePorts = true});
}

void QDeleteObjects::Execute()
{
    DeleteAllObjects(objects);
}

// The branch port is looked up while the fitting is still loose, so a caller can read it before
// Execute.
QInsertIntoRigidSegment::QInsertIntoRigidSegment(const MEPObjectRef& looseFitting,
                                                 const RigidSegmentRef& target)
    : fitting(looseFitting), segment(target), branchPort(GetInsertionPort(looseFitting))
{
}

QInsertIntoRigidSegment::~QInsertIntoRigidSegment()
{
    if (!inserted) ObjectModel::MEPObject::DeleteElement(fitting);
}

void QInsertIntoRigidSegment::Execute()
{
    // A missing reference gives ErrBadData, which leaves inserted false and so the fitting in the
    // action's ownership.
    result = fitting && segment ? fitting->InsertIntoSegment(segment) : ErrBadData;
    if (result == NoError) inserted = true;
}

PortRef GetInsertionPort(const MEPObjectRef& fitting)
{
    using namespace ObjectModel;
    using Ledra::Is;
    // Counts for the four junction kinds below; a take-off meets the route with its first port
    // instead.
    constexpr int BranchPortIndex = 2;

    if (const auto takeOff = TakeOff::CastFrom(fitting)) return takeOff->GetFirstPort();
    const bool hasOneBranch =
        Is<Tee>(fitting) || Is<SanitaryTee>(fitting) || Is<Wye>(fitting) || Is<CombinationWye>(fitting);
    return hasOneBranch ? fitting->GetPort(BranchPortIndex) : nullptr;
}

}  // namespace Utility
