#pragma once

#include "host/database/Object.h"

namespace Mellon {

/// Marks the class record of a shared-work class. Such a class stores the objects it owns in its own stream.
constexpr VM::ClassProperty MellonClass = VM::ClassProperty::SharedWork;

/// A database object that takes part in shared projects.
class Object : public Ledra::Object {
public:
    virtual ErrorCode WriteSharedWorkState(VM::OChannel& channel) const = 0;
    virtual ErrorCode ReadSharedWorkState(VM::IChannel& channel) = 0;
};

}  // namespace Mellon
