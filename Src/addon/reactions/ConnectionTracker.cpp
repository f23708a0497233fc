/*
 * Gathers what one host command does to MEP objects, has the repair passes mend their connections,
 * then rewrites the connection data and notifies the host. Recordings fill the shared `objects`;
 * one of `TrackNewElements`, `ConnectPossibleConnections` or `RefreshNeighbours` then ends the
 * command, and `CollectSymbols` hands over the rewritten elements and clears the record. `state`
 * marks how far the command has come, so that the first recording after a repair discards what the
 * previous command left.
 */
#include "addon/reactions/ConnectionTracker.h"

#include "geometry/services/RegistryFlags.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/Editability.h"
#include "utility/sets/MemberOperations.h"

#include <utility>

namespace AddOn {

using namespace ObjectModel;
using Topology::PortRef;

namespace {

/// Does nothing in a database that holds no part of the model.
template <class Work>
void InFloorPlan(Work work)
{
    Utility::DatabaseContext database;
    if (database.GetType() == DatabaseType::None) return;
    database.SwitchToFloorPlan();
    work();
    database.Restore();
}

/// A search around every free port would hold up a large command.
bool MaySearchForFreePorts(std::size_t objectCount)
{
    // The limit is inclusive. `cmp_less_equal` compares by value, so a negative preference refuses
    // even a count of 0, where a plain `<=` could turn -1 into a huge unsigned number.
    return std::cmp_less_equal(objectCount,
                               Kelvra::GetLongPreference(Kelvra::Flags::ConnectPossibleConnectionsLimit));
}

}  // namespace

ConnectionTracker& ConnectionTracker::Instance()
{
    static ConnectionTracker tracker;
    return tracker;
}

void ConnectionTracker::Reset()
{
    // The links must go while `sources` still lists them: once `objects` is emptied, nothing here
    // knows which sources to unlink, and their copies could still be found during the next
    // command.
    for (const ConstMEPObjectRef& source : objects.sources) {
        for (const MEPObjectRef& copy : CopyAssociation.GetAll(source))
            CopyAssociation.Disconnect(source, copy);
    }
    objects = {};
    state = State::Idle;
}

void ConnectionTracker::ResetAfterEndedCommand()
{
    if (state == State::Repaired || state == State::Finished) Reset();
}

void ConnectionTracker::RecordCopy(const MEPObjectRef& object, const ConstMEPObjectRef& source,
                                   bool hasSource, bool handBack)
{
    ResetAfterEndedCommand();
    objects.tracked.Add(object);
    if (handBack) objects.toRefresh.Add(object);
    if (hasSource && source) {
        objects.sources.Add(source);
        CopyAssociation.Connect(source, object);
    }
    state = State::Recording;
}

void ConnectionTracker::RecordChange(const MEPObjectRef& object)
{
    ResetAfterEndedCommand();
    objects.tracked.Add(object);
    for (const ConstMEPObjectRef& neighbour : object->GetConnectedObjects()) {
        if (neighbour) objects.toRefresh.Add(Ledra::ConstCast(neighbour));
    }

    if (const auto takeOff = TakeOff::CastFrom(object)) {
        const PortRef sidePort = Topology::Port::GetConnectedPortOf(takeOff->GetSecondPort());
        const auto segment = RigidSegment::CastFrom(Topology::Port::GetOwnerOf(sidePort));
        // Without its take-off the side port would be a hole, so it goes too. A segment that was
        // recorded earlier is itself about to be deleted, and its ports are left alone.
        if (Utility::MayTakeNewConnection(segment) && !objects.tracked.Contains(segment))
            segment->RemoveSidePort(sidePort->GetIndex(), /*updateSymbol=*/false);
    }
    state = State::Recording;
}

// Leaves `state` as it is. After an ended command the next `RecordCopy` or `RecordChange` would
// throw this entry away, so it has to follow a `Reset` or a recording of its own command.
void ConnectionTracker::RecordReplacedNeighbour(const MEPObjectRef& neighbour)
{
    objects.toRefresh.Add(neighbour);
    objects.toNotify.Add(neighbour);
}

void ConnectionTracker::RecordVacatedSidePort(const PortRef& sidePort)
{
    objects.vacatedSidePorts.push_back(sidePort);
}

void ConnectionTracker::TrackNewElements(Elvo::ElementDatabase& database, std::uint64_t lastIndexBefore)
{
    if (state != State::Idle) Reset();
    InFloorPlan([&] {
        for (const auto& element : database.GetElementsAfter(GetSymbolTypeId(), lastIndexBefore)) {
            const MEPObjectRef object = MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(element));
            if (!object) continue;
            objects.tracked.Add(object);
            if (object->IsConnectionDataOutdated()) objects.toRefresh.Add(object);
        }
        // Free ports are joined first; the other way round, a side port whose pasted take-off is
        // not yet connected would count as unused and be removed.
        ConnectFreePorts(objects);
        CloseUnusedSidePorts(objects);
        RefreshAndNotify(ReferenceLevels::Recompute);
    });
    state = State::NewElementsTracked;
}

void ConnectionTracker::ConnectPossibleConnections(ConnectOptions options)
{
    ResetAfterEndedCommand();
    InFloorPlan([&] {
        if (options.useCopyAssociation)
            ReconnectCopies(objects);
        else
            CheckTrackedConnections(objects, options.checkTrackedPairs);
        if (options.connectFreePorts && MaySearchForFreePorts(objects.tracked.GetSize()))
            ConnectFreePorts(objects);
        // Comes after the search for free ports, which may seat a take-off on a vacated side port
        // again. The refresh is last, so that it writes the final connections.
        CloseVacatedSidePorts(objects);
        RefreshAndNotify(options.recomputeReferenceZ ? ReferenceLevels::Recompute : ReferenceLevels::Keep);
    });
    state = State::Repaired;
}

void ConnectionTracker::RefreshAndNotify(ReferenceLevels levels)
{
    const auto refreshIfOutdated = [this](const MEPObjectRef& object) {
        if (object && !objects.toRefresh.Contains(object) && object->IsConnectionDataOutdated())
            objects.toRefresh.Add(object);
    };
    for (const MEPObjectRef& object : objects.tracked) {
        refreshIfOutdated(object);
        for (const PortRef& port : MEPObject::GetPortsOf(object))
            refreshIfOutdated(port->GetConnectedOwner());
    }

    // A reference level depends on the object's own ports alone, which no other object's refresh changes, so
    // each tracked object only has to be levelled before its own refresh. Mostly the tracked objects come
    // first among those to refresh, in the same order, and each is levelled while its ports are at hand.
    const std::vector<MEPObjectRef>& tracked = objects.tracked.GetMembers();
    std::size_t levelled = levels == ReferenceLevels::Recompute ? 0 : tracked.size();
    const auto levelNext = [&] { Utility::RecomputeReferenceZ(tracked[levelled++]); };
    for (const MEPObjectRef& object : objects.toRefresh) {
        // With A, B, C tracked and A, C, B to refresh, A is levelled alone; C then finds B next in
        // line, so B and C are both levelled, and B is refreshed without more levelling. With
        // `Keep` the index starts at the end and nothing is levelled.
        if (levelled < tracked.size() && tracked[levelled] == object)
            levelNext();
        else
            while (levelled < tracked.size()) levelNext();
        Utility::RefreshConnectionDataIfOutdated(object, /*force=*/true);
    }
    while (levelled < tracked.size()) levelNext();

    for (const MEPObjectRef& object : objects.toNotify) Utility::NotifyHostElementChanged(object);
    for (const MEPObjectRef& object : objects.toRefresh) Utility::NotifyHostElementChanged(object);
}

void ConnectionTracker::RefreshNeighbours()
{
    ResetAfterEndedCommand();
    CloseVacatedSidePorts(objects);
    // When two joined objects A and B are deleted, each is noted as the other's neighbour. Both
    // are tracked and drop out here, while a surviving neighbour C stays and is refreshed.
    objects.toRefresh.RemoveIf(
        [this](const MEPObjectRef& object) { return objects.tracked.Contains(object); });
    for (const MEPObjectRef& object : objects.toRefresh) {
        if (Utility::RefreshConnectionDataIfOutdated(object, /*force=*/true))
            Utility::NotifyHostElementChanged(object);
    }
    state = State::Repaired;
}

void ConnectionTracker::CollectSymbols(MEPCallbackInterface::SymbolList& symbols)
{
    // `Idle` counts because `RecordReplacedNeighbour` can fill `toRefresh` without changing the
    // state. After `TrackNewElements`, or on a second call, nothing is appended.
    if (state == State::Idle || state == State::Repaired) {
        for (const MEPObjectRef& object : objects.toRefresh) {
            if (object) symbols.push_back(object->GetSymbol());
        }
    }
    Reset();
    state = State::Finished;
}

}  // namespace AddOn
