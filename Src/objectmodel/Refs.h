#pragma once

#include "host/database/Ref.h"

// The references by which the module's parts name the objects of the model to each other.

namespace Topology {

class Port;
using PortRef = Ledra::Ref<Port>;
using ConstPortRef = Ledra::ConstRef<Port>;

}  // namespace Topology

namespace ObjectModel {

class MEPObject;
class RigidSegment;
using MEPObjectRef = Ledra::Ref<MEPObject>;
using ConstMEPObjectRef = Ledra::ConstRef<MEPObject>;

}  // namespace ObjectModel
