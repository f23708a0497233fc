#pragma once

#include <vector>

#include "objectmodel/Refs.h"
#include "utility/ports/MepPortPair.h"

namespace Routing {

/// The elements made at a start port before the input loop, each joined by its port 0 to port 1 of the one
/// before. The chain deletes those that it has not handed over.
class PreRoutingChain {
public:
    PreRoutingChain() = default;
    PreRoutingChain(const PreRoutingChain&) = delete;
    PreRoutingChain& operator=(const PreRoutingChain&) = delete;
    ~PreRoutingChain();

    bool IsEmpty() const { return created.empty(); }
    /// False once the chain holds a finished run.
    bool NeedsRouting() const { return needsRouting; }

    void SetStart(const ObjectModel::MEPObjectRef& object, const Topology::PortRef& port);
    const ObjectModel::MEPObjectRef& GetStartObject() const { return startObject; }
    const Topology::PortRef& GetStartPort() const { return startPort; }
    /// Null for an empty chain.
    ObjectModel::MEPObjectRef GetLastCreated() const;
    /// Where the route goes on: the end of the chain, or the start port.
    Topology::PortRef GetOpenPort() const;

    void Append(const ObjectModel::MEPObjectRef& element);
    /// Appends elements that are joined to each other already and finish the route.
    void AppendRun(const std::vector<ObjectModel::MEPObjectRef>& elements);
    /// Deletes the newest element, if there is one.
    void RemoveLast();
    /// Hands the elements over, as the outer ports of those that still exist.
    Utility::MepPortPair TakePortPair();

    void DrawAll() const;

private:
    std::vector<ObjectModel::MEPObjectRef> drawList;
    std::vector<ObjectModel::MEPObjectRef> created;
    ObjectModel::MEPObjectRef startObject;
    Topology::PortRef startPort;
    bool needsRouting = true;
};

}  // namespace Routing
