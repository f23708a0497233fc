#pragma once

#include "objectmodel/Refs.h"

// The references to the objects of the model, under their short names.

namespace ObjectModel {
class TakeOff;
}

namespace Utility {

using ObjectModel::ConstMEPObjectRef;
using ObjectModel::MEPObjectRef;
using Topology::ConstPortRef;
using Topology::PortRef;
using RigidSegmentRef = Ledra::Ref<ObjectModel::RigidSegment>;
using ConstRigidSegmentRef = Ledra::ConstRef<ObjectModel::RigidSegment>;
using ConstTakeOffRef = Ledra::ConstRef<ObjectModel::TakeOff>;

}  // namespace Utility

namespace Editing {

using Utility::ConstMEPObjectRef;
using Utility::ConstPortRef;
using Utility::ConstRigidSegmentRef;
using Utility::ConstTakeOffRef;
using Utility::MEPObjectRef;
using Utility::PortRef;
using Utility::RigidSegmentRef;

}  // namespace Editing
