/*
 * Looks for a port at the dragged end of a flexible duct on each move and records the result in
 * the shared state. Filter first undoes the previous join, then lets MergeDuctAt join the duct
 * found, and last sets the target and the end's axes. That order matters, because restoring and
 * joining both replace the whole path.
 */
#include "editing/flexible/FlexEditCorrectionFilter.h"

#include "geometry/Tolerance.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "utility/elements/Editability.h"
#include "utility/network/UnitManager.h"

namespace Editing {

void FlexEditCorrectionFilter::Filter(Kelvra::BasicPoint&, Kelvra::BasicPoint& point)
{
    if (!state.editedEndPort) return;

    state.RestoreSaved();
    ConstPortRef target = FindTarget(point);
    if (target) target = MergeDuctAt(target);

    state.path.targetPort = target;
    std::optional<Topology::PortAxes>& axes = state.path.endAxes[state.editedEndPort->GetIndex()];
    // The duct's end faces against the port that it meets.
    if (target)
        axes = {-target->GetDirection(), target->GetWidthDirection()};
    else
        axes.reset();
}

ConstPortRef FlexEditCorrectionFilter::FindTarget(const Kelvra::BasicPoint& point)
{
    if (!portUnderCursor.Find(point)) return nullptr;

    const ConstPortRef port = portUnderCursor.GetFirst();
    // Only the first port found is tested. It must be free, compatible, on another element and
    // level with the point, in a unit without blocked members.
    const bool valid = !port->IsConnected() && port->GetOwner() != state.editedEndPort->GetOwner() &&
                       port->CheckCompatibility(state.editedEndPort, {}) &&
                       Kelvra::IsEqualWithin(port->GetConnectionPoint().z, point.z) &&
                       !UnitManager(port->GetOwner()).HasBlockedMember();
    return valid ? port : nullptr;
}

/// Answers what the end connects to then: the port itself, unless it is that of a flexible duct to take over.
ConstPortRef FlexEditCorrectionFilter::MergeDuctAt(const ConstPortRef& port)
{
    const auto duct = ObjectModel::FlexibleSegment::CastFrom(port->GetOwner());
    if (!duct || !Utility::IsElementEditable(duct)) return port;

    // Two ducts that close a ring stay two: one cannot be connected to itself.
    const ConstPortRef beyond = duct->GetConstOtherEndPort(port)->GetConnectedPortConst();
    if (beyond && beyond->GetOwner() == state.editedEndPort->GetOwner()) return port;

    // The joined points must run in the path's order: towards the port when they go before the
    // start, away from it when they follow the end. The target is then whatever lies beyond the
    // other duct, or null if its far end is free.
    state.JoinPath(duct, state.editedEndPort->GetIndex() == 0 ? duct->GetControlPointsEndingAt(port)
                                                              : duct->GetControlPointsStartingAt(port));
    return beyond;
}

}  // namespace Editing
