#pragma once

#include "host/services/MEPCallbackInterface.h"
#include "objectmodel/Refs.h"

#include <cstdint>

namespace AddOn {

/// Notes what a command of the host does to MEP elements, and mends their connections afterwards.
class ConnectionTracker {
public:
    static ConnectionTracker& Instance();

    void Reset();
    void RecordCopy(const ObjectModel::MEPObjectRef& object, const ObjectModel::ConstMEPObjectRef& source,
                    bool hasSource, bool handBack);
    /// The object is about to be deleted.
    void RecordChange(const ObjectModel::MEPObjectRef& object);
    void RecordReplacedNeighbour(const ObjectModel::MEPObjectRef& neighbour);
    void TrackNewElements(Elvo::ElementDatabase& database, std::uint64_t lastIndexBefore);
    void ConnectPossibleConnections(ConnectOptions options);
    void RefreshNeighbours();
    void CollectSymbols(MEPCallbackInterface::SymbolList& symbols);
    bool IsFinished() const;
};

}  // namespace AddOn
