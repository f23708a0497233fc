/*
 * Keeps the chain of objects from the start to the one being visited, and marks the ports by which
 * a filtered walk may not leave. Visit ends the walk at the target, so the chain then is the path
 * that GetPath returns.
 */
#include "utility/network/PathCollectToken.h"

#include "objectmodel/MEPObject.h"

namespace Editing {

PathCollectToken::PathCollectToken(const ConstMEPObjectRef& startObject,
                                   const ConstMEPObjectRef& targetObject, Topology::ConnectorClass pathClass,
                                   bool withoutPortFilter)
    : ConstTokenBase(startObject),
      target(targetObject),
      connectorClass(pathClass),
      noPortFilter(withoutPortFilter)
{
}

std::vector<ConstMEPObjectRef> PathCollectToken::GetPath() const
{
    return reachedTarget ? path : std::vector<ConstMEPObjectRef>();
}

ErrorCode PathCollectToken::Visit(const ConstMEPObjectRef& object)
{
    // Cuts off an abandoned branch: after start, A, B, a visit to C at depth 1 leaves start, C.
    path.resize(static_cast<std::size_t>(GetDepth()));
    path.push_back(object);

    const ConstPortRef entry = GetEntryPort();
    const bool enteredFromSide = entry && entry->IsSidePort();
    for (const ConstPortRef& port : object->GetConstPorts()) {
        if (port->GetConnectorClass() != connectorClass || (enteredFromSide && port->IsSidePort()))
            BlockPort(port);
    }

    reachedTarget = object == target;
    return reachedTarget ? ErrAborted : NoError;
}

}  // namespace Editing
