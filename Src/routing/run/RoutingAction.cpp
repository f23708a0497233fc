/*
 * Sets up a path and a matching assembler, lets the input loop fill the path from the user's
 * clicks, and yields the end ports of the resulting elements. The assembler works on the path, so
 * the two are made together. A route that ends on a target has its ports fixed while the
 * connection is made; any other is assembled when the ports are asked for. While input runs, a
 * scoped helper holds the host in routing mode and watches the routing state.
 */
#include "routing/run/RoutingAction.h"

#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "host/services/InputService.h"
#include "routing/actions/ActionFactories.h"
#include "routing/actions/ends/JunctionTarget.h"
#include "routing/assembly/FlexAssembler.h"
#include "routing/assembly/RoutePathAssembler.h"
#include "routing/feedback/RouteFeedback.h"
#include "routing/feedback/RoutingDrawers.h"
#include "routing/path/FlexDrawer.h"
#include "routing/path/FlexRouteSegments.h"
#include "routing/run/InputLoop.h"
#include "routing/run/PlacementContext.h"
#include "utility/ports/ConnectionError.h"

namespace Routing {

namespace {

/// Tells the host that a route is being entered, and keeps the host's own direction lines out of the way
/// while the route has a segment.
class RoutingInput : private RoutingDataObserver {
public:
    explicit RoutingInput(CurrentRoutingData& routingData) : routingData(routingData)
    {
        routingData.Attach(this);
        input.SetMode(InputMode::Routing);
        input.BeginInput();
    }
    RoutingInput(const RoutingInput&) = delete;
    RoutingInput& operator=(const RoutingInput&) = delete;

    ~RoutingInput() override
    {
        input.EndInput();
        input.SetMode(InputMode::None);
        // Detached before the direction is cleared, so that this last change cannot reach an
        // observer that is being destroyed.
        routingData.Detach(this);
        host.SetDirectionLines(savedLines);
        routingData.SetLastSegmentDirection({});
    }

private:
    void Update(const CurrentRoutingData&, const RoutingFieldMask& changed) override
    {
        if (!changed.Test(CurrentRoutingDataFields::RoutingState)) return;

        const RoutingState state = routingData.GetRoutingState();
        // The exchange yields the old flag while storing the new one, so lines are saved and
        // cleared only on the step into having segments, not again for each further segment.
        const bool hadSegments = std::exchange(hasSegments, state == RoutingState::HasSegments);
        if (hadSegments && state == RoutingState::NoSegment) {
            host.SetDirectionLines(savedLines);
        } else if (hasSegments && !hadSegments) {
            savedLines = host.GetDirectionLines();
            host.SetDirectionLines({});
        }
    }

    CurrentRoutingData& routingData;
    HostServices& host = HostApi::Services();
    InputService& input = *HostApi::GetInputService();
    // Declared after the host that it reads from. The initial reading lets the destructor put the
    // right lines back even if no segment was entered.
    DirectionLines savedLines = host.GetDirectionLines();
    bool hasSegments = false;
};

}  // namespace

RoutingAction::RoutingAction(PlacementContext& context, const Kelvra::BasicPoint& startPoint,
                             PreRoutingAction& preRouting, std::unique_ptr<PostRoutingAction>& postRouting)
    : context(context), routingData(context.routingData), preRouting(preRouting), postRouting(postRouting)
{
    if (routingData.GetDomain() == Topology::Domain::Duct && routingData.IsFlexible()) {
        auto path = std::make_unique<FlexRouteSegments>();
        // The raw pointer and the assembler's reference survive the move below, because only
        // ownership of the path changes hands, not its address.
        flexiblePath = path.get();
        assembler = std::make_unique<FlexAssembler>(routingData, *path);
        segments = std::move(path);
    } else {
        segments = std::make_unique<RouteSegments>();
        assembler = std::make_unique<RoutePathAssembler>(routingData, *segments);
    }
    segments->SetStartPoint(startPoint);
    segments->SetAssembler(assembler.get());
    preRouting.PrepareRouteSegments(*segments);
}

RoutingAction::~RoutingAction() = default;

RoutingResult RoutingAction::Perform()
{
    const RoutingInput input(routingData);
    if (NeedsCentreAlignment()) {
        routingData.SetAlignment(CentreAlignment);
        routingData.SetAlignmentEnabled(false);
    }
    return InputLoop(*this).Run();
}

Utility::MepPortPair RoutingAction::GetEndPorts()
{
    // A pair stored by a successful connection, or by an earlier call, is returned as it is,
    // without assembling again.
    if (!endPorts) {
        if (!assembler->IsAssembled()) assembler->Assemble();
        endPorts = assembler->GetEndPorts();
        assembler->Reset();
    }
    return *endPorts;
}

bool RoutingAction::NeedsCentreAlignment() const
{
    return segments->HasSegments() ? segments->LastSegment()->IsVertical()
                                   : preRouting.IsStartToBeConnected();
}

std::unique_ptr<Utility::IDrawer> RoutingAction::CreateDrawer() const
{
    if (flexiblePath) return std::make_unique<FlexDrawer>(*flexiblePath, routingData.GetWidth());
    if (Utility::IsFloorPlanDatabase()) return std::make_unique<RoutingDrawerFloorPlan>(routingData);
    return std::make_unique<RoutingDrawer3D>(routingData, *segments);
}

// Tests in the same order as the drawer, so that both fit each other; a flexible path counts
// before the kind of database.
std::unique_ptr<IInterruptibleFeedback> RoutingAction::CreateFeedback() const
{
    if (flexiblePath) return std::make_unique<IInterruptibleFeedback>();
    if (Utility::IsFloorPlanDatabase()) return std::make_unique<FeedbackFloorPlan>(routingData);
    return std::make_unique<Feedback3D>();
}

bool RoutingAction::ConnectTo(const Topology::PortRef& target, JunctionTarget& junction)
{
    assembler->Assemble();
    Utility::MepPortPair ports = assembler->GetEndPorts();
    if (!junction.LeavesClaimedPart(preRouting.GetClaimedPart(ports))) {
        Utility::ConnectionError(Utility::ConnectionMessage::CannotInsertFitting).Show();
        assembler->Reopen();
        return false;
    }
    junction.MatchBranchSection(ports.second);

    if (!postRouting) postRouting = CreatePostRoutingAction(context.touchedObjects, target);
    postRouting->KeepClearOf(preRouting.GetClaimedPart(ports));
    postRouting->Perform(ports, target);
    if (!postRouting->IsPerformed()) {
        postRouting->GetError().Show();
        // Dropped so that the next attempt creates an action for its own target instead of reusing
        // the one that failed.
        postRouting.reset();
        assembler->Reopen();
        return false;
    }
    // Stored only on success; otherwise a later request for the ports would get those of a refused
    // connection.
    endPorts = ports;
    queue = junction.TakeQueue();
    assembler->Reset();
    return true;
}

}  // namespace Routing
