/*
 * Turns a picked point into snap records of MEP elements, and those into ports and rigid segments.
 * The kind of the current database decides how the records are gathered; each record is then
 * resolved to its object, and the kind of snap decides whether the object gives ports or itself as
 * a segment. The const and the single-port queries are built on that same collection, so they
 * share its order and its limits.
 */
#include "utility/input/SnapQueries.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"

#include <cstddef>

namespace Utility {

using BexelElem::Symb;
using Kelvra::BasicPoint;

namespace {

constexpr std::size_t MaxSnapsAtPoint = 21;

bool IsOfMEPElement(const NeigData& snap)
{
    return ObjectModel::IsMEPSymbol(Ledra::DynamicCast<Symb>(snap.GetElem()));
}

// In the plan a hotspot can stand for several ports, so all that the object reports at the point
// are returned. Elsewhere the list holds one port or none.
std::vector<Topology::PortRef> FindPortsOfHotspot(ObjectModel::MEPObject& object, const BasicPoint& point,
                                                  PortChoice choice)
{
    const bool onlyFree = choice == PortChoice::UnconnectedOnly;
    if (!Is3DDatabase()) return object.CollectPortsAtPlanPoint(point, onlyFree);
    if (const Topology::PortRef port = object.FindPortAt(point, onlyFree)) return {port};
    return {};
}

}  // namespace

std::vector<NeigData> CollectFloorPlanMEPNeigs(const VM::Coord2& point)
{
    NeigStore filter;
    filter.SetElemNeig(ObjectModel::GetSymbolTypeId());

    std::vector<NeigData> snaps;
    NeigData snap;
    if (!HostApi::FindNeigAtPoint(point, filter, snap)) return snaps;

    // A host may start again with the first element when it has offered them all.
    const auto firstElement = snap.GetElem();
    // Records of other elements are passed over without counting towards the limit. The search
    // ends at 21 MEP records, when the host finds nothing more, or when the first element comes
    // round again.
    do {
        if (IsOfMEPElement(snap)) snaps.push_back(snap);
    } while (snaps.size() < MaxSnapsAtPoint && HostApi::FindNeigAtPoint(point, filter, snap) &&
             snap.GetElem() != firstElement);
    return snaps;
}

std::vector<NeigData> GetCurrentNeig()
{
    const NeigData snap = HostApi::Services().GetCurrentSnap();
    if (!IsOfMEPElement(snap)) return {};
    return {snap};
}

std::vector<NeigData> CollectMEPNeigsAtPoint(const BasicPoint& point)
{
    switch (DatabaseContext::GetCurrentDatabaseType()) {
    case DatabaseType::Model3D: return GetCurrentNeig();
    case DatabaseType::FloorPlan: return CollectFloorPlanMEPNeigs(GetPlanCoord(point));
    default: return {};
    }
}

std::vector<NeigData> CollectMEPNeigsExactlyAtPoint(const BasicPoint& point)
{
    // Plan snaps are compared at height 0, so a point at (2, 3, 5) is tested there as (2, 3, 0),
    // while in 3D its own height counts.
    const BasicPoint asSeen{point.x, point.y, IsFloorPlanDatabase() ? 0.0 : point.z};
    std::vector<NeigData> snaps = CollectMEPNeigsAtPoint(point);
    std::erase_if(snaps, [&](const NeigData& snap) { return !ObjectModel::IsNeigAtPoint(snap, asSeen); });
    return snaps;
}

PortsAtPoint<Ledra::Ref> CollectPortsAtPoint(const BasicPoint& point, PortChoice choice)
{
    PortsAtPoint<Ledra::Ref> found;
    for (const NeigData& snap : CollectMEPNeigsAtPoint(point)) {
        const ObjectModel::MEPObjectRef object = ObjectModel::MEPObjectOfNeig(snap);
        if (!object) continue;

        const Elvo::NeigKind kind = snap.GetInType();
        // A snap on an edge or axis yields the object only if it is a rigid segment, and `choice`
        // has no effect on it. A hotspot snap yields ports, filtered by `choice`. Other kinds add
        // nothing.
        if (kind == Symb::onNeig || kind == Symb::onNeig3D) {
            if (const auto segment = ObjectModel::RigidSegment::CastFrom(object))
                found.segments.push_back(segment);
        } else if (kind == Symb::neig || kind == Symb::neig3D) {
            for (const Topology::PortRef& port : FindPortsOfHotspot(*object, point, choice))
                found.ports.push_back(port);
        }
    }
    return found;
}

PortsAtPoint<Ledra::ConstRef> CollectConstPortsAtPoint(const BasicPoint& point, PortChoice choice)
{
    const auto [ports, segments] = CollectPortsAtPoint(point, choice);
    return {{ports.begin(), ports.end()}, {segments.begin(), segments.end()}};
}

// Segments under the point are ignored, so a snap on an axis alone gives null.
Topology::PortRef FindPortNearPoint(const BasicPoint& point, PortChoice choice)
{
    const std::vector<Topology::PortRef> ports = CollectPortsAtPoint(point, choice).ports;
    return ports.empty() ? nullptr : ports.front();
}

}  // namespace Utility
