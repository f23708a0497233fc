/*
 * Starts with empty tables and passes the geometry to the base class; a null port is accepted, and
 * its owner is then not asked for.
 */
#include "editing/offset/OffsetTables.h"

#include "objectmodel/MEPObject.h"

namespace Editing {

OffsetTables::OffsetTables(const ObjectModel::ConstMEPObjectRef& start, const Topology::ConstPortRef& port,
                           const Kelvra::BasicPoint& referencePoint, const Kelvra::Vector3& planeNormal)
    : OffsetLimits(referencePoint, planeNormal),
      startObject(start),
      referencePort(port && port->GetOwner() == start ? port : nullptr)
{
}

}  // namespace Editing
