/*
 * Decides whether an object next to an edited node may move along with the axis that enters it
 * through a port. Straights are left to the segment filter, while other parts must be in-line,
 * editable and free of side connections, and must not end up askew when the axis tilts.
 */
#include "editing/nodes/AxisFilter.h"

#include "geometry/InfiniteLine.h"
#include "objectmodel/devices/InlineFlowDevice.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/network/UnitManager.h"

namespace Editing {

using namespace ObjectModel;
using Kelvra::Vector3;

namespace {

bool IsInLinePart(const ConstMEPObjectRef& object)
{
    if (Ledra::Is<InlineFlowDevice>(object)) return true;
    return Ledra::Is<Fitting>(object) && !Ledra::Is<TakeOff>(object) && !Ledra::Is<Bend>(object);
}

/// A section that is not round and points out of the axis' vertical plane would end up askew if the axis
/// were tilted.
bool IsCrossingSidePort(const Topology::Port& port, const Vector3& axis)
{
    // A vertical axis has no single vertical plane, and its cross product with Z would be zero.
    if (axis.IsVertical() || port.GetShape() == Topology::Shape::Circle) return false;
    // For the axis (1, 0, 0) the plane's normal is (0, -1, 0). A port along (0, 0, 1) is
    // perpendicular to it and passes; one along (0, 1, 0) crosses the plane.
    return !axis.Cross(Kelvra::UnitZ).Normalized().IsPerpendicular(port.GetDirection());
}

}  // namespace

bool AxisFilterForNode::Excludes(const ConstRigidSegmentRef& segment) const
{
    return PlumbNotGroupedFilter().Excludes(segment);
}

bool AxisFilterForNode::Accepts(const ConstMEPObjectRef& object, const ConstPortRef& port) const
{
    const ConstPortRef opposite = object ? object->GetConstOppositePort(port) : nullptr;
    if (!opposite) return false;
    if (const ConstRigidSegmentRef segment = RigidSegment::CastFrom(object)) return !Excludes(segment);
    if (!IsInLinePart(object) || !UnitManager(object).IsEditable()) return false;

    const Vector3 axis = port->GetDirection();
    const auto line = Kelvra::InfiniteLine::InfiniteLineAlong(port->GetPosition(), axis);
    if (axis.IsVertical() && !line.Contains(opposite->GetPosition())) return false;

    // A level axis that keeps its height does not tilt, so askew side ports cannot arise.
    // Connected ones still rule the part out.
    const bool staysLevel = Kelvra::IsZeroWithin(axis.z) && !elevate;
    for (const ConstPortRef& other : object->GetConstPorts()) {
        if (other == port || other == opposite) continue;
        if (other->IsConnected() || (!staysLevel && IsCrossingSidePort(*other, axis))) return false;
    }
    return true;
}

}  // namespace Editing
