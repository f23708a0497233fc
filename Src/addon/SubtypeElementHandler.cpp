/*
 * Makes an element from the tool's default, tries to connect it at the clicked point and otherwise
 * may place it by itself. A free port at the point is preferred to a segment there. Connecting
 * leaves a connected copy in the project, so the element made first serves as a template and is
 * deleted unless it is placed standalone. All of this runs in one undo scope, which is not
 * committed when the user gave up.
 */
#include "addon/SubtypeElementHandler.h"

#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/UndoScope.h"
#include "utility/elements/Editability.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/input/SnapQueries.h"
#include "utility/network/UnitManager.h"
#include "utility/placement/PlacedElement.h"

#include <algorithm>
#include <vector>

namespace AddOn {
namespace {

using Kelvra::BasicPoint;
using ObjectModel::MEPObject;
using ObjectModel::MEPObjectRef;
using ObjectModel::Subtype;
using Topology::PortRef;

/// A unit takes a new connection only where each of its members may take one.
bool MayJoinTo(const Editing::UnitManager& unit)
{
    return !unit.HasBlockedMember() && std::ranges::all_of(unit.GetMembers(), Utility::MayTakeNewConnection);
}

ErrorCode ConnectAtFreePort(const MEPObjectRef& element, Subtype subtype, const PortRef& target,
                            const BasicPoint& point)
{
    const std::vector<PortRef> ownPorts =
        element->CollectPortsAtDefaultOffset(subtype, /*ofCurrentTool=*/false);
    // Without a port of its own at the default offset the element cannot be joined port to port,
    // so it goes onto the target's owner, which has to be a rigid segment.
    if (ownPorts.empty()) {
        const auto segment = ObjectModel::RigidSegment::CastFrom(target->GetModifiableOwner());
        return segment ? Utility::ConnectPlacedElement(point, segment, element) : ErrBadData;
    }
    if (!MayJoinTo(Editing::UnitManager(target->GetOwner(), target))) return ErrBadData;
    return Utility::ConnectPlacedElementToPort(element, ownPorts.front(), target);
}

/// On success a connected copy of the element stands in the project. `ErrStopWalk` when the user gave up.
ErrorCode ConnectToWhatLiesAt(const MEPObjectRef& element, Subtype subtype, const BasicPoint& point)
{
    if (!element->IsConsistent({.compatibility = true})) return ErrBadData;

    const auto [freePorts, segments] =
        Utility::CollectPortsAtPoint(point, Utility::PortChoice::UnconnectedOnly);
    if (!freePorts.empty()) return ConnectAtFreePort(element, subtype, freePorts.front(), point);
    if (!segments.empty()) return Utility::ConnectPlacedElement(point, segments.front(), element);
    return ErrBadData;
}

/// The element was made at the origin, and keeps the level of its default.
void PlaceStandalone(const MEPObjectRef& element, const BasicPoint& point, Utility::UndoScope& undo)
{
    undo.SwitchDatabase();
    // As the element stands at the origin, the point's own coordinates are the move: a click at
    // (3, 2) moves it by 3 and 2.
    element->MoveInPlan(point.AsVector(), {.force = true});
    element->AddToProject();
    element->UpdateConnectedConnectionData();
    undo.RestoreDatabase();
    Utility::AdoptNeighbourGroupsAndFloors({element});
}

}  // namespace

void SubtypeElementHandler(const BasicPoint& point, Subtype subtype, Utility::UndoName undoName)
{
    Utility::UndoScope undo(undoName);
    const MEPObjectRef element = MEPObject::CreateElement(subtype);
    if (!element) return;

    const ErrorCode result = ConnectToWhatLiesAt(element, subtype, point);
    const bool abandoned = result == ErrStopWalk;
    // NoError deletes the template, since its copy is connected. ErrStopWalk deletes it too, and
    // the scope ends without Commit. Any other code, such as ErrBadData, places it if it accepts a
    // placement offset and deletes it otherwise.
    if (result != NoError && !abandoned && element->AcceptsPlacementOffset())
        PlaceStandalone(element, point, undo);
    else
        MEPObject::DeleteElement(element);

    if (!abandoned) undo.Commit();
}

}  // namespace AddOn
