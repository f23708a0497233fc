/*
 * Watches the port under the cursor and rewrites the end of the flexible path when that port
 * changes. Filter first clears the earlier tail and axes, then AimAt sets new ones for a matching
 * port; neither point is altered.
 */
#include "routing/filters/FlexCorrectionFilter.h"

#include "objectmodel/segments/FlexibleSegment.h"
#include "routing/path/FlexRouteSegments.h"
#include "utility/elements/Editability.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/PortUnderCursor.h"

namespace Routing {

using Utility::ConstPortRef;

FlexCorrectionFilter::FlexCorrectionFilter(FlexRouteSegments& path, double width,
                                           const Topology::ConnectionType& connectionType)
    : path(path), width(width), connectionType(connectionType)
{
}

void FlexCorrectionFilter::Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point)
{
    Utility::PortUnderCursor search;
    if (point.IsCoincident(previous) || !search.Find(point)) return Reset();

    const ConstPortRef port = search.GetFirst();
    // Staying on one port keeps the shape already set, instead of rebuilding the tail at each
    // move.
    if (port == lastPort) return;
    Reset();
    // Must follow Reset, which clears `lastPort`. A port that does not match is remembered too.
    lastPort = port;
    if (Matches(port)) AimAt(port, point - previous);
}

void FlexCorrectionFilter::Reset()
{
    path.SetEndAxes({});
    path.CutTail();
    lastPort = nullptr;
}

bool FlexCorrectionFilter::Matches(const ConstPortRef& port) const
{
    return port->GetDomain() == Topology::Domain::Duct && port->GetShape() == Topology::Shape::Circle &&
           Kelvra::IsEqualWithin(port->GetWidth(), width) && port->GetConnectionType() == connectionType;
}

void FlexCorrectionFilter::AimAt(const ConstPortRef& port, const Kelvra::Vector3& lastLeg)
{
    // A flexible duct that is not editable is treated like other owners, by its port's axis alone.
    const auto duct = ObjectModel::FlexibleSegment::CastFrom(port->GetOwner());
    if (duct && Utility::IsElementEditable(duct)) {
        path.AppendTail(duct->GetControlPointsStartingAt(port));
        const ConstPortRef farEnd = Utility::GetPortAtOtherEndConst(port);
        // An open far end leaves the axes empty, as Reset set them.
        if (farEnd->IsConnected()) path.SetEndAxes(farEnd->GetDirections());
    } else if (!Editing::UnitManager(port->GetOwner()).HasBlockedMember() &&
               !port->GetDirection().IsCodirectional(lastLeg)) {
        path.SetEndAxes({-port->GetDirection(), port->GetWidthDirection()});
    }
}

}  // namespace Routing
