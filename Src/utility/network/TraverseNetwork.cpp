#include "utility/network/IToken.h"

#include "objectmodel/MEPObject.h"

#include <vector>

namespace Editing {
namespace {

/// An object whose ports the walk is going through, and the token's state when it arrived there.
struct Stop {
    std::vector<ConstPortRef> ports;
    ConstPortRef entryPort;
    int depth = 0;
    std::size_t nextPort = 0;
};

/// Visits the object, and stacks it when the walk is to go on from it.
ErrorCode Arrive(const ConstMEPObjectRef& object, IToken& token, std::vector<Stop>& stops)
{
    if (token.ChecksVisited() && token.IsVisited(object)) return NoError;

    const ErrorCode result = token.Visit(object);
    token.MarkVisited(object);
    if (result == NoError) stops.push_back({object->GetConstPorts(), token.GetEntryPort(), token.GetDepth()});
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

    std::vector<Stop> stops;
    ErrorCode result = Arrive(start, token, stops);
    while (!stops.empty()) {
        Stop& stop = stops.back();
        ReturnTo(stop, token);
        if (result != NoError || stop.nextPort == stop.ports.size()) {
            stops.pop_back();
            continue;
        }

        const ConstPortRef port = stop.ports[stop.nextPort++];
        if (port == stop.entryPort || IsClosed(port, token)) continue;
        const ConstPortRef partner = port->GetConnectedPortConst();
        const ConstMEPObjectRef neighbour = Topology::Port::GetOwnerOf(partner);
        if (!neighbour || IsClosed(partner, token)) continue;

        token.EnterPort(port);
        token.SetEntryPort(partner);
        result = Arrive(neighbour, token, stops);
    }
    return result;
}

}  // namespace Editing
