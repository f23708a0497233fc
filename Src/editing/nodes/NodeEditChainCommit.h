#pragma once

#include "editing/nodes/NodeEditChain.h"
#include "utility/sets/ObjectChangeSets.h"

namespace Editing {

class ConnectionPropagator;

/// Writes a chain whose ends have been moved into the model.
class NodeEditChainCommit {
public:
    explicit NodeEditChainCommit(NodeEditChain& chain) : chain(chain) {}

    /// A collapsed chain is removed. False, with nothing changed, when the chain does not fit between its
    /// ends.
    bool Commit();
    void PropagateConnections(ConnectionPropagator& propagator) const;

    /// For the caller to merge into the record of its edit.
    Utility::ObjectChangeSets changes;

private:
    void JoinOuterPort(const NodeEditChain::Element& element, int index, const ConstPortRef& outerPort);
    void ReplaceFitting(const NodeEditChain::Element& element);
    void RefitRun(const NodeEditChain::Element& element);
    void RemoveChain();

    NodeEditChain& chain;
};

}  // namespace Editing
