#pragma once

#include "topology/Domain.h"
#include "utility/network/ConstTokenBase.h"

#include <unordered_set>
#include <vector>

namespace Editing {

/// Finds the first path to a target in the order of the walk, which need not be the shortest. With the port
/// filter the path keeps to one connector class, and never runs from one side port of a segment to another.
class PathCollectToken : public ConstTokenBase {
public:
    PathCollectToken(const ConstMEPObjectRef& startObject, const ConstMEPObjectRef& targetObject,
                     Topology::ConnectorClass pathClass, bool withoutPortFilter = false);

    /// From the start object to the target; empty when the walk never came there.
    std::vector<ConstMEPObjectRef> GetPath() const;

    bool FiltersPorts() const override { return !noPortFilter; }
    void BlockPort(const ConstPortRef& port) override { blockedPorts.insert(port); }
    bool IsPortBlocked(const ConstPortRef& port) const override { return blockedPorts.contains(port); }
    ErrorCode Visit(const ConstMEPObjectRef& object) override;

private:
    ConstMEPObjectRef target;
    Topology::ConnectorClass connectorClass;
    bool noPortFilter;
    bool reachedTarget = false;
    std::vector<ConstMEPObjectRef> path;  // the chain from the start to the object being visited
    std::unordered_set<ConstPortRef> blockedPorts;
};

}  // namespace Editing
