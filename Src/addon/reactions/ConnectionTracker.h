#pragma once

#include "addon/reactions/ConnectionRepair.h"
#include "host/services/MEPCallbackInterface.h"

#include <cstdint>

namespace AddOn {

/// Notes what a command of the host does to MEP elements, and mends their connections afterwards. It works
/// inside the host's command, and a recording after the end of one command starts afresh.
class ConnectionTracker {
public:
    static ConnectionTracker& Instance();

    void Reset();

    /// The object was copied from `source`, or moved or changed.
    void RecordCopy(const ObjectModel::MEPObjectRef& object, const ObjectModel::ConstMEPObjectRef& source,
                    bool hasSource, bool handBack);
    /// The object is about to be deleted.
    void RecordChange(const ObjectModel::MEPObjectRef& object);
    void RecordReplacedNeighbour(const ObjectModel::MEPObjectRef& neighbour);
    /// A take-off that sat on this side port gets a new object, which may not take the seat again.
    void RecordVacatedSidePort(const Topology::PortRef& sidePort);

    /// Ends a paste: connects the elements that were added after the one with this index.
    void TrackNewElements(Elvo::ElementDatabase& database, std::uint64_t lastIndexBefore);
    /// Ends a copy, a move or a change of settings.
    void ConnectPossibleConnections(ConnectOptions options);
    /// Ends a deletion.
    void RefreshNeighbours();

    /// Appends the elements that `ConnectPossibleConnections` or `RefreshNeighbours` has rewritten.
    void CollectSymbols(MEPCallbackInterface::SymbolList& symbols);
    bool IsFinished() const { return state == State::Finished; }

private:
    enum class State : std::int32_t { Constructed, Idle, Recording, NewElementsTracked, Repaired, Finished };

    enum class ReferenceLevels : bool { Keep, Recompute };

    void ResetAfterEndedCommand();
    /// Rewrites the connection data of every object that needs it, and tells the host. The tracked objects
    /// can also take their reference level from their ports, each as it comes, while those are at hand.
    void RefreshAndNotify(ReferenceLevels levels);

    State state = State::Constructed;
    TrackedObjects objects;
};

}  // namespace AddOn
