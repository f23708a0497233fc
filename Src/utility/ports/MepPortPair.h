#pragma once

#include "utility/References.h"

#include <vector>

namespace Utility {

/// Two ports: the outer ends of a run, the two sides of a connection, or two alternatives. A port that no
/// longer exists counts as missing.
struct MepPortPair {
    PortRef first;
    PortRef second;

    bool AreBothMissing() const;
    bool HasOnlyFirst() const;
    bool HasSecond() const;
    MEPObjectRef GetSecondOwner() const;
    MepPortPair Reversed() const { return {second, first}; }

    /// Appends the run `other` to this run by connecting them. An empty run becomes the other.
    MepPortPair Connect(const MepPortPair& other);
    /// The same, but this pair keeps its ports.
    MepPortPair ConnectPortPair(const MepPortPair& other) const;

    /// Sets `second` to the free port at the far end of the chain entered at `first`; a ring has none.
    void FollowChainToOpenEnd();
    /// Moves `second` on to the next element; it becomes null after the element of `first`, or the last one.
    void AdvanceAlongChain();
};

/// Port 1 for port 0 and the reverse; null for any other.
PortRef OtherEndPortOf(const PortRef& port);

/// Port 0 of the first object and port 1 of the last.
MepPortPair GetRunEndPorts(const std::vector<MEPObjectRef>& objects);

/// The elements of a run, from its start to its end.
std::vector<MEPObjectRef> CollectChainOwners(const MepPortPair& run);
bool ChainHasNoVerticalProfiledPort(const MepPortPair& run);
/// Whether every connection through which the run enters an element passes `CanConnectPorts`.
bool CheckChainConnections(const MepPortPair& run);

}  // namespace Utility
