/*
 * Cuts connections that a change of the stories has pulled apart, and refreshes connection data
 * and reference levels on the floors concerned. A change of the whole structure or of one floor
 * either runs `FollowFloors` at once or sets `workPending`, which `ProcessDeferred` later works
 * off for all floors together. The single instance also keeps the stamp of the last structure
 * seen, so that an unchanged structure causes no work.
 */
#include "addon/reactions/FloorStructureObserver.h"

#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"
#include "utility/elements/Editability.h"

#include <utility>
#include <vector>

namespace Editing {
namespace {

using Elvo::Floor;

bool IsBlocked(const ConstMEPObjectRef& object)
{
    return Utility::IsElementBlocked(/*checkOwnership=*/false, object);
}

std::vector<Floor> CollectFloors(const Elvo::Project& project)
{
    const Elvo::FloorStructure* structure = project.GetFloorStructure();
    return structure ? structure->GetFloors() : std::vector<Floor>();
}

std::optional<Floor> GetFloorByNumber(const Elvo::Project& project, std::int16_t number)
{
    const Elvo::FloorStructure* structure = project.GetFloorStructure();
    return structure ? structure->GetFloorRefFromNumber(number) : std::nullopt;
}

void CollectMEPObjectsOnFloor(const Floor& floor, std::vector<MEPObjectRef>& objects)
{
    for (const auto& element : floor.GetElements()) {
        const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
        if (const auto object = ObjectModel::MEPObjectOfSymbol(symbol, /*extendedOnly=*/false))
            objects.push_back(object);
    }
}

/// True when the port and its partner lay apart on different stories.
bool DisconnectAcrossFloors(const PortRef& port, const PortRef& partner)
{
    // Both owners have to be editable, since a cut changes both sides. A connection between floors
    // 1 and 2 stays while its two points coincide; once floor 2 has moved and they lie apart, it
    // is cut. A gap within one floor is left alone.
    if (IsBlocked(port->GetOwner()) || IsBlocked(partner->GetOwner())) return false;

    const auto floor = Floor::GetAssociatedFloor(port->GetOwner()->GetConstSymbol());
    const auto otherFloor = Floor::GetAssociatedFloor(partner->GetOwner()->GetConstSymbol());
    if (!floor || !otherFloor || floor->number == otherFloor->number) return false;
    if (port->GetConnectionPoint().IsCoincident(partner->GetConnectionPoint())) return false;

    port.ModifyLogicalConst()->DisconnectFrom(partner);
    return true;
}

void ReevaluateConnections(const std::vector<MEPObjectRef>& objects, Utility::ElementSet* changedElements)
{
    // All cuts are made before the first refresh, so that no connection data is written while a
    // later object may still be cut off. A cut enters both owners, and the partner, if visited
    // later, finds its port already open.
    Utility::OrderedSet<MEPObjectRef> toUpdate;
    for (const MEPObjectRef& object : objects) {
        bool hasOpenPort = false;
        for (const PortRef& port : object->GetPorts()) {
            const PortRef partner = port->GetConnectedPort();
            if (!partner) {
                hasOpenPort = true;
            } else if (DisconnectAcrossFloors(port, partner)) {
                toUpdate.Add(object);
                toUpdate.Add(partner->GetModifiableOwner());
            }
        }
        // An object whose ports have all stayed connected is not refreshed here, even if its data
        // is outdated.
        if (hasOpenPort && !toUpdate.Contains(object) && !IsBlocked(object) &&
            object->IsConnectionDataOutdated())
            toUpdate.Add(object);
    }

    for (const MEPObjectRef& object : toUpdate) {
        object.ModifyLogicalConst()->RefreshConnectedConnectionData();
        if (changedElements) changedElements->Add(object->GetConstSymbol());
    }
}

void RefreshReferenceLevels(const std::vector<MEPObjectRef>& objects)
{
    for (const MEPObjectRef& object : objects) {
        if (!IsBlocked(object)) object.ModifyLogicalConst()->RefreshReferenceZ();
    }
}

void FollowFloors(const std::vector<Floor>& floors, Utility::ElementSet* changedElements = nullptr)
{
    std::vector<MEPObjectRef> objects;
    for (const Floor& floor : floors) CollectMEPObjectsOnFloor(floor, objects);
    ReevaluateConnections(objects, changedElements);
    RefreshReferenceLevels(objects);
}

}  // namespace

FloorStructureObserver& FloorStructureObserver::Instance()
{
    static FloorStructureObserver observer;
    return observer;
}

void FloorStructureObserver::OnFloorStructureChanged(const Elvo::Project& project, bool postpone)
{
    if (!HasFloorStructureChanged(project)) return;
    if (postpone)
        workPending = true;
    else
        FollowFloors(CollectFloors(project));
}

void FloorStructureObserver::OnFloorChanged(const Elvo::Project& project, std::int16_t floorNumber,
                                            bool postpone)
{
    // The floor number is not kept: postponed work covers every floor.
    if (postpone)
        workPending = true;
    else if (const std::optional<Floor> floor = GetFloorByNumber(project, floorNumber))
        FollowFloors({*floor});
}

void FloorStructureObserver::ProcessDeferred(const Elvo::Project& project,
                                             Utility::ElementSet* changedElements)
{
    // The flag is cleared before the work starts, so several postponed changes lead to one pass,
    // and a change postponed in the meantime is kept for the next call.
    if (std::exchange(workPending, false)) FollowFloors(CollectFloors(project), changedElements);
}

bool FloorStructureObserver::HasFloorStructureChanged(const Elvo::Project& project)
{
    const Elvo::FloorStructure* structure = project.GetFloorStructure();
    // Compares and records in one step: with 4 stored and a stamp of 5, the exchange yields 4 and
    // stores 5, which reports a change; the next call compares 5 with 5 and reports none. A
    // postponed change therefore lives on only in `workPending`. Without a structure the stored
    // stamp stays as it is.
    return structure && std::exchange(lastStamp, structure->GetStamp()) != structure->GetStamp();
}

}  // namespace Editing
