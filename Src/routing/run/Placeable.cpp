#include "routing/run/Placeable.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/HostApi.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/MEPObject.h"
#include "routing/actions/ActionFactories.h"
#include "routing/actions/starts/JunctionStart.h"
#include "routing/run/OneClick.h"
#include "routing/run/PolygonRouteInput.h"
#include "routing/run/RoutingAction.h"
#include "topology/Port.h"
#include "ui/common/AlertBuilder.h"
#include "utility/UndoScope.h"
#include "utility/edits/QueuedActions.h"
#include "utility/elements/Editability.h"
#include "utility/elements/ElementGroups.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/input/ConnectionSnapping.h"
#include "utility/input/HostInputPlane.h"
#include "utility/input/SnapQueries.h"
#include "utility/library/ToolDefaultChecks.h"
#include "utility/ports/PortOperations.h"

namespace Routing {

using ObjectModel::MEPObjectRef;
using Topology::PortRef;
using Utility::MepPortPair;

/// The three pieces of a route that the user has finished, and the edits that wait for its commit.
struct EnteredRoute {
    std::unique_ptr<PreRoutingAction> preRouting;
    MepPortPair ports;
    Utility::ActionQueue queue;
    std::unique_ptr<PostRoutingAction> postRouting;
    PortRef target;
};

namespace {

/// Puts the host and the routing settings into the state of a run, and back on every exit.
class RunState {
public:
    explicit RunState(PlacementContext& context) : context(context)
    {
        context.routingData.SetRoutingState(RoutingState::ChoosingStart);
        HostApi::GetInputService()->SetMode(InputMode::RoutingStart);
        HostApi::Services().ClearSelection();
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    ~RunState()
    {
        context.databaseContext.SwitchToFloorPlan();
        context.databaseContext.Restore();
        HostApi::GetInputService()->SetMode(InputMode::None);
        context.routingData.SetRoutingState(RoutingState::Idle);
    }

private:
    PlacementContext& context;
    Utility::ConnectionSnapping snapping;
};

/// Lets new elements take the group and the story of their neighbours, at the first occasion only.
class ConnectedGroups {
public:
    explicit ConnectedGroups(const std::vector<MEPObjectRef>& objects)
        : groups(Utility::SplitIntoConnectedGroups(objects))
    {
    }

    bool AreFloorsAdopted() const { return floorsAdopted; }

    void AdoptGroupsOnce()
    {
        if (Utility::ShouldAdoptNeighbourGroups() && !std::exchange(groupsAdopted, true))
            Utility::AdoptGroupOfConnectedNeighbours(groups);
    }

    void AdoptFloorsOnce()
    {
        if (!std::exchange(floorsAdopted, true)) Utility::AdoptFloorOfConnectedNeighbours(groups);
    }

private:
    std::vector<Utility::ConnectedSet> groups;
    bool groupsAdopted = false;
    bool floorsAdopted = false;
};

/// A joint is an ordinary point. Null also when the user declines to choose among several.
PortRef ChooseFreePortAt(const Kelvra::BasicPoint& point)
{
    auto ports = Utility::CollectConstPortsAtPoint(point, Utility::PortChoice::UnconnectedOnly).ports;
    std::erase_if(ports, [](const Topology::ConstPortRef& port) { return !port->IsEnabled(); });
    return Ledra::ConstCast(Utility::ChoosePortFromList(ports));
}

bool HasFailedInsertion(const Utility::ActionQueue& queue)
{
    return std::ranges::any_of(queue, [](const auto& action) {
        const auto* insertion = dynamic_cast<const Utility::QInsertIntoRigidSegment*>(action.get());
        return insertion && insertion->GetResult() != NoError;
    });
}

}  // namespace

void Placeable::Place()
{
    const RunState running(context);
    if (!RequireLibraryParts()) return;

    Utility::SetHostInputPlane({0.0, 0.0, context.routingData.GetElevation()}, Kelvra::UnitZ);
    OneClick click(context.routingData);
    PolygonRouteInput startInput(click);
    switch (startInput.Run()) {
    case PolygonRouteInput::Outcome::Polygon: CommitPolygonRoute(startInput.TakeObjects()); break;
    case PolygonRouteInput::Outcome::SingleClick: RouteFromClick(click); break;
    case PolygonRouteInput::Outcome::Aborted: break;
    }
}

bool Placeable::RequireLibraryParts() const
{
    const bool present = Utility::AreDomainToolDefaultsMEP(context.routingData.GetDomain());
    if (!present) UI::ShowMissingLibraryPartsAlert();
    return present;
}

void Placeable::RouteFromClick(const OneClick& click)
{
    // The click may have selected another domain than the one that was checked.
    const std::optional<PortRef> startPort = FindStartPort(click);
    if (!startPort || !RequireLibraryParts()) return;

    paletteControl.emplace(context.routingData.GetDomain());
    EnteredRoute route;
    route.preRouting = CreatePreRoutingAction(context, *startPort);
    if (EnterRoute(click.GetResult().raw, route)) Commit(route);
}

std::optional<PortRef> Placeable::FindStartPort(const OneClick& click)
{
    const NeigData& snap = click.GetSnap();
    if (!snap.IsValid()) return PortRef();

    PortRef port;
    if (snap.IsOnNeig()) {
        JunctionStart junction(click.GetResult(), snap);
        if (junction.InsertAtPick() == JunctionResult::Failed) return std::nullopt;
        port = junction.GetEntryPort();
    } else {
        port = ChooseFreePortAt(click.GetResult().raw);
    }
    if (Topology::Port::GetOwnerOf(port)) context.routingData.SetDomain(port->GetDomain());
    return port;
}

bool Placeable::EnterRoute(const Kelvra::BasicPoint& startPoint, EnteredRoute& route)
{
    PreRoutingAction& start = *route.preRouting;
    do {
        const StartResult prepared = start.Start();
        if (prepared == StartResult::Abort) return false;
        if (!start.NeedsRoutingLoop()) {
            route.target = start.GetEndPort();
            return prepared == StartResult::Prepared;
        }

        RoutingAction action(context, startPoint, start, route.postRouting);
        const RoutingResult result = action.Perform();
        if (result == RoutingResult::Abort) return false;
        if (result == RoutingResult::Ok) {
            route.ports = action.GetEndPorts();
            route.queue = action.TakeQueuedActions();
            return true;
        }
    } while (start.CanResume());
    return false;
}

void Placeable::Commit(EnteredRoute& route)
{
    Utility::UndoScope undo(Utility::UndoName::Routing, &context.databaseContext);
    undo.SwitchDatabase();

    Utility::ExecuteQueuedActions(route.queue);
    const MepPortPair run = JoinRoutePieces(route);
    if (HasFailedInsertion(route.queue)) {
        Utility::ConnectionError(Utility::ConnectionMessage::CannotInsertFitting).Show();
        route.target = nullptr;
    }
    NotifyTouchedObjects();

    const PreRoutingAction& start = *route.preRouting;
    const PortRef startPort = start.IsStartToBeConnected() ? start.GetStartPort() : nullptr;
    if (!run.AreBothMissing())
        AddRunToProject(run, startPort, route.target);
    else if (startPort && route.target)  // the element at the start has been stretched all the way
        Utility::ConnectPorts(startPort, route.target);

    undo.RestoreDatabase();
    undo.Commit();
}

MepPortPair Placeable::JoinRoutePieces(EnteredRoute& route)
{
    MepPortPair endFittings;
    if (route.postRouting && route.postRouting->IsPerformed()) {
        route.postRouting->Finish();
        if (route.ports.HasOnlyFirst()) route.ports.FollowChainToOpenEnd();
        endFittings = route.postRouting->TakeResultPorts();
        route.target = route.postRouting->GetTarget();
        if (route.target) context.touchedObjects.push_back(route.target->GetModifiableOwner());
    }
    route.preRouting->Finish(route.ports);
    return route.preRouting->TakePreparedPorts().Connect(route.ports).Connect(endFittings);
}

void Placeable::NotifyTouchedObjects() const
{
    for (const MEPObjectRef& object : context.touchedObjects)
        if (object)
            context.currentDatabase->NotifyElement(object->GetConstSymbol(),
                                                   Elvo::ElementNotification::Changed);
}

void Placeable::AddRunToProject(const MepPortPair& run, const PortRef& start, const PortRef& target) const
{
    const std::vector<MEPObjectRef> objects = Utility::CollectChainOwners(run);
    Utility::DisconnectInconsistentPorts(objects);

    // The start's neighbour has the first say on group and story, then the target's.
    ConnectedGroups groups(objects);
    if (start && run.first) {
        Utility::ConnectPorts(start, run.first);
        if (Utility::IsHostElementGrouped(start->GetOwner())) groups.AdoptGroupsOnce();
        groups.AdoptFloorsOnce();
    }
    if (target && run.second) {
        Utility::ConnectPorts(target, run.second);
        groups.AdoptGroupsOnce();
        groups.AdoptFloorsOnce();
    }

    for (const MEPObjectRef& object : objects) object->AddToProject();
    if (!groups.AreFloorsAdopted())
        for (const MEPObjectRef& object : objects) AssignStoryByLevel(context.storyInfo, object);
    groups.AdoptGroupsOnce();
    groups.AdoptFloorsOnce();
}

void Placeable::CommitPolygonRoute(const std::vector<MEPObjectRef>& objects)
{
    Utility::UndoScope undo(Utility::UndoName::Routing, &context.databaseContext);
    undo.SwitchDatabase();
    for (const MEPObjectRef& object : objects) {
        object->AddToProject();
        AssignStoryByLevel(context.storyInfo, object);
    }
    if (Utility::ShouldAdoptNeighbourGroups()) Utility::GroupElementsOfObjects(objects);
    undo.RestoreDatabase();
    undo.Commit();
}

}  // namespace Routing
