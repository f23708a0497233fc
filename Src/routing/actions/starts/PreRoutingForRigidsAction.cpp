/*
 * Starts a route at a free port of something other than a segment, by filling `chain` through an
 * interaction with the user. A first `Start` checks and adopts the port, a later one takes the
 * last piece off the chain, and both then lead on from the open port. `PrepareRouteSegments` picks
 * up the path where the chain ends, and `Finish` executes the edits that the interaction queued.
 */
#include "routing/actions/starts/PreRoutingForRigidsAction.h"

#include "objectmodel/segments/RigidSegment.h"
#include "routing/actions/starts/StartFromPortAction.h"
#include "routing/assembly/RouteGeometry.h"
#include "routing/feedback/FeedbackDrawContext.h"
#include "routing/path/RouteSegments.h"
#include "routing/run/PlacementContext.h"
#include "utility/network/UnitManager.h"

namespace Routing {

StartResult PreRoutingForRigidsAction::Start()
{
    const StartResult prepared = PrepareStart();
    return ConcludeStart(prepared == StartResult::Prepared ? LeavePort() : prepared);
}

StartResult PreRoutingForRigidsAction::PrepareStart()
{
    // The chain gets its start object after all the checks have passed, so having one marks a
    // return to a start already under way.
    const bool isResuming = chain.GetStartObject().ObjectExists();
    if (isResuming) {
        chain.RemoveLast();
        return StartResult::Prepared;
    }

    if (!IsUsableStartPort(startPort) || startPort->IsConnected()) return StartResult::Free;
    const ObjectModel::MEPObjectRef owner = startPort->GetModifiableOwner();
    if (Ledra::Is<ObjectModel::Segment>(owner)) return StartResult::Free;
    if (Editing::UnitManager(owner).HasBlockedMember() || startPort->GetDomain() != routingData.GetDomain())
        return StartResult::Abort;

    AdoptStartPort();
    chain.SetStart(owner, startPort);
    return StartResult::Prepared;
}

StartResult PreRoutingForRigidsAction::LeavePort()
{
    if (chain.IsEmpty()) routingData.SetElevation(chain.GetStartPort()->GetPosition().z);
    routingData.SetRoutingState(RoutingState::NoSegment);

    StartFromPortAction interaction(context, chain);
    const bool hasLeft = interaction.Run();
    queuedActions = interaction.TakeQueue();
    needsRoutingLoop = chain.NeedsRouting();
    if (!needsRoutingLoop) endPort = interaction.GetEndPort();
    return hasLeft ? StartResult::Prepared : StartResult::Abort;
}

void PreRoutingForRigidsAction::PrepareRouteSegments(RouteSegments& path)
{
    if (!IsStartToBeConnected()) return;

    if (Ledra::Is<ObjectModel::RigidSegment>(chain.GetLastCreated())) {
        // The straight is read through the open port before it is removed, since afterwards the
        // open port is that of the piece before it.
        path.AddFixedSegment(MakeSegmentFromRigidSegment(path, chain.GetOpenPort(), /*stopAtTakeOff=*/true));
        chain.RemoveLast();
    } else {
        path.SetStartPoint(chain.GetOpenPort()->GetPosition());
    }
}

void PreRoutingForRigidsAction::ShowPreparedObjects()
{
    FeedbackDrawContext().KeepDrawing([this] { chain.DrawAll(); });
}

void PreRoutingForRigidsAction::HidePreparedObjects()
{
    FeedbackDrawContext().DropLastKeptDrawing();
}

void PreRoutingForRigidsAction::Finish(Utility::MepPortPair& /*route*/)
{
    Utility::ExecuteQueuedActions(queuedActions);
}

}  // namespace Routing
