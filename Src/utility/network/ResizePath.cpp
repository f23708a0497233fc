/*
 * Turns two picked ports into the stretch of elements between them. It walks from one port's owner
 * to the other's with a PathCollectToken, drops an end element that lies beyond its picked
 * connection, and gives up the whole path if one element may not be resized.
 */
#include "utility/network/ResizePath.h"

#include "objectmodel/devices/FlowTerminal.h"
#include "utility/elements/Editability.h"
#include "utility/network/PathCollectToken.h"

#include <algorithm>

namespace Utility {
namespace {

using ObjectModel::FlowTerminal;

ConstPortRef PreferTerminalSide(const ConstPortRef& port)
{
    return Ledra::Is<FlowTerminal>(port->GetConnectedOwnerConst()) ? port->GetConnectedPortConst() : port;
}

/// The path leaves the port's owner through the picked connection, so the owner lies outside the stretch.
bool LiesOutside(const ConstPortRef& port, const ConstMEPObjectRef& nextOnPath)
{
    return port->GetConnectedOwnerConst() == nextOnPath && !Ledra::Is<FlowTerminal>(port->GetOwner());
}

bool MayBeResized(const ConstMEPObjectRef& object)
{
    return IsElementEditable(object) && !HasBlockedNeighbour(object);
}

}  // namespace

std::vector<ConstMEPObjectRef> CollectResizePath(const ConstPortRef& startPort, const ConstPortRef& endPort)
{
    if (!startPort || !endPort || startPort->GetConnectorClass() != endPort->GetConnectorClass()) return {};

    const ConstPortRef start = PreferTerminalSide(startPort);
    const ConstPortRef end = PreferTerminalSide(endPort);
    // One port picked twice, or the two sides of one connection, have nothing between them.
    if (end == start || end->GetConnectedPortConst() == start) return {};

    Editing::PathCollectToken token(start->GetOwner(), end->GetOwner(), start->GetConnectorClass());
    // The result code is not needed: reaching the target ends the walk with ErrAborted, and
    // otherwise GetPath is empty.
    Editing::TraverseNetwork(token);
    std::vector<ConstMEPObjectRef> path = token.GetPath();

    // For a path D1, D2, D3 with the picked ports on D1 and D3, both facing D2, only D2 remains.
    // The size checks keep at least one element.
    if (path.size() > 1 && LiesOutside(start, path[1])) path.erase(path.begin());
    if (path.size() > 1 && LiesOutside(end, path[path.size() - 2])) path.pop_back();
    if (!std::ranges::all_of(path, MayBeResized)) path.clear();
    return path;
}

}  // namespace Utility
