#include "utility/ports/PortUnderCursor.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"
#include "utility/DatabaseContext.h"
#include "utility/input/SnapQueries.h"

namespace Utility {
namespace {

NeigData FindHotspotInPlan(const Kelvra::BasicPoint& point)
{
    NeigStore filter;
    filter.SetElemNeig(ObjectModel::GetSymbolTypeId(), BexelElem::Symb::neig);
    NeigData snap;
    return HostApi::FindNeigAtPoint(Kelvra::GetPlanCoord(point), filter, snap) ? snap : NeigData();
}

}  // namespace

PortUnderCursor::PortUnderCursor() : inFloorPlan(IsFloorPlanDatabase()) {}

bool PortUnderCursor::Find(const Kelvra::BasicPoint& point)
{
    const NeigData snap = inFloorPlan ? FindHotspotInPlan(point) : HostApi::Services().GetCurrentSnap();
    if (!snap.IsValid() || snap.IsOnNeig()) return false;
    ports = CollectConstPortsAtPoint(point, PortChoice::UnconnectedOnly).ports;
    return !ports.empty();
}

ConstPortRef PortUnderCursor::GetFirst() const
{
    return ports.empty() ? nullptr : ports.front();
}

}  // namespace Utility
