/*
 * Supplies the state that TraverseNetwork keeps in a token: start object, entry port, depth and
 * visited objects. Derived tokens add Visit and may override the port filter.
 */
#pragma once

#include "utility/network/IToken.h"
#include "utility/sets/OrderedSet.h"

namespace Editing {

/// A token that visits each object once, counts one level of depth per connection and blocks no port.
class ConstTokenBase : public IToken {
public:
    explicit ConstTokenBase(const ConstMEPObjectRef& startObject) : start(startObject) {}

    ConstMEPObjectRef GetCurrent() const override { return start; }

    ConstPortRef GetEntryPort() const override { return entryPort; }
    void SetEntryPort(const ConstPortRef& port) override { entryPort = port; }

    int GetDepth() const override { return depth; }
    void SetDepth(int newDepth) override { depth = newDepth; }
    // The walk restores the depth through SetDepth before it tries an object's next port, so from
    // an object at depth 2 every port leads to depth 3.
    void EnterPort(const ConstPortRef&) override { ++depth; }

    bool ChecksVisited() const override { return true; }
    // Nothing clears the set, so a token serves one walk: a second would find the start object
    // visited and end at once.
    void MarkVisited(const ConstMEPObjectRef& object) override { visited.Add(object); }
    bool IsVisited(const ConstMEPObjectRef& object) const override { return visited.Contains(object); }

    bool FiltersPorts() const override { return false; }
    void BlockPort(const ConstPortRef&) override {}
    bool IsPortBlocked(const ConstPortRef&) const override { return false; }

protected:
    const Utility::OrderedSet<ConstMEPObjectRef>& GetVisited() const { return visited; }

private:
    ConstMEPObjectRef start;
    ConstPortRef entryPort;
    int depth = 0;
    Utility::OrderedSet<ConstMEPObjectRef> visited;
};

}  // namespace Editing
