#pragma once

#include "host/core/Errors.h"
#include "utility/References.h"

namespace Editing {

/// The visitor that `TraverseNetwork` carries from object to object. It holds the state of one walk.
class IToken {
public:
    virtual ~IToken() = default;

    /// The object at which the walk starts.
    virtual ConstMEPObjectRef GetCurrent() const = 0;

    /// The port through which the walk entered the object being visited; null at the start object.
    virtual ConstPortRef GetEntryPort() const = 0;
    virtual void SetEntryPort(const ConstPortRef& port) = 0;

    virtual int GetDepth() const = 0;
    virtual void SetDepth(int depth) = 0;
    /// The walk is about to leave an object by this port.
    virtual void EnterPort(const ConstPortRef& port) = 0;

    virtual bool ChecksVisited() const = 0;
    virtual void MarkVisited(const ConstMEPObjectRef& object) = 0;
    virtual bool IsVisited(const ConstMEPObjectRef& object) const = 0;

    virtual bool FiltersPorts() const = 0;
    virtual void BlockPort(const ConstPortRef& port) = 0;
    virtual bool IsPortBlocked(const ConstPortRef& port) const = 0;

    /// `NoError` goes on, `ErrStopWalk` goes no further from this object, any other code ends the walk.
    virtual ErrorCode Visit(const ConstMEPObjectRef& object) = 0;
};

/// Walks depth first, in port order, from the token's start object. Answers the code that ended the walk, or
/// `ErrBadData` when the start object is missing.
ErrorCode TraverseNetwork(IToken& token);

}  // namespace Editing
