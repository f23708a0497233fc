#pragma once

#include "host/core/Channel.h"
#include "host/database/Object.h"

// An object within another's stream: the GUID of its class, then its own stream.
namespace ObjectModel {

ErrorCode WriteWithClass(VM::OChannel& channel, const Ledra::Object& object);
/// On failure no object is left.
ErrorCode ReadWithClass(VM::IChannel& channel, Ledra::Ref<Ledra::Object>& object);

}  // namespace ObjectModel
