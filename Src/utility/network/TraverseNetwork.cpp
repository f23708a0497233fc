#include "utility/network/IToken.h"

#include "objectmodel/MEPObject.h"

#include <vector>

namespace Editing {
namespace {

/// An object whose ports the walk is going through, and the token's state when it arrived there. Its ports
/// are those of the walk's port list from `nextPort` up to `endPort`.
struct Stop {
    std::size_t firstPort = 0;
    std::size_t endPort = 0;
    std::size_t nextPort = 0;
    ConstPortRef entryPort;
    int depth = 0;
};

/// The stack of objects being gone through. The ports of all of them share one list, taken as each object
/// is reached, so that a walk over a large network allocates nothing per object.
struct Walk {
    std::vector<Stop> stops;
    std::vector<ConstPortRef> ports;

    void Push(const ConstMEPObjectRef& object, const IToken& token)
    {
        const std::size_t first = ports.size();
        // From the reference in hand: asking the object would read it and take a reference to it for each
        // port.
        const int count = ObjectModel::MEPObject::GetPortCountOf(object);
        for (int index = 0; index < count; ++index)
            ports.push_back(ObjectModel::MEPObject::GetConstPortOf(object, index));
        stops.push_back({first, ports.size(), first, token.GetEntryPort(), token.GetDepth()});
    }

    void Pop()
    {
        ports.resize(stops.back().firstPort);
        stops.pop_back();
    }
};

/// Visits the object, and stacks it when the walk is to go on from it.
ErrorCode Arrive(const ConstMEPObjectRef& object, IToken& token, Walk& walk)
{
    if (token.ChecksVisited() && token.IsVisited(object)) return NoError;

    const ErrorCode result = token.Visit(object);
    token.MarkVisited(object);
    if (result == NoError) walk.Push(object, token);
    return result == ErrStopWalk ? NoError : result;
}

bool IsClosed(const ConstPortRef& port, const IToken& token)
{
    return !port || (token.FiltersPorts() && token.IsPortBlocked(port));
}

void ReturnTo(const Stop& stop, IToken& token)
{
    token.SetEntryPort(stop.entryPort);
    token.SetDepth(stop.depth);
}

}  // namespace

ErrorCode TraverseNetwork(IToken& token)
{
    const ConstMEPObjectRef start = token.GetCurrent();
    if (!start) return ErrBadData;
    token.SetDepth(0);
    token.SetEntryPort(nullptr);

    Walk walk;
    ErrorCode result = Arrive(start, token, walk);
    if (walk.stops.empty()) return result;
    // Where the walk leaves the token once it is back at the start.
    const Stop atStart = walk.stops.front();
    while (!walk.stops.empty()) {
        Stop& stop = walk.stops.back();
        ReturnTo(stop, token);
        if (result != NoError || stop.nextPort == stop.endPort) {
            walk.Pop();
            continue;
        }

        // A copy: arriving at the neighbour may grow the port list.
        const ConstPortRef port = walk.ports[stop.nextPort++];
        if (port == stop.entryPort || IsClosed(port, token)) continue;
        const ConstPortRef partner = Topology::Port::GetConnectedPortOf(port);
        const ConstMEPObjectRef neighbour = Topology::Port::GetOwnerOf(partner);
        if (!neighbour || IsClosed(partner, token)) continue;

        // An object whose last port this is has nothing left to return to, so it leaves the stack now. Along
        // a run the stack then stays short, and each reference it held is let go while its record is fresh.
        if (stop.nextPort == stop.endPort) walk.Pop();
        token.EnterPort(port);
        token.SetEntryPort(partner);
        result = Arrive(neighbour, token, walk);
    }
    ReturnTo(atStart, token);
    return result;
}

}  // namespace Editing
