/*
 * Makes and places the bends, transitions and straights that join a route to a port, and cuts a
 * straight run back to a point. Parameters start from the routing settings, then each function
 * overwrites the size and stance that its piece needs. New fittings can be chained with
 * JoinFittings, which passes ownership along.
 */
#include "routing/actions/RoutePieces.h"

#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/SectionParams.h"
#include "utility/ports/PortOperations.h"
#include "utility/sets/MemberOperations.h"

#include <utility>

namespace Routing {
namespace {

// A template because bend, transition and straight parameters are separate types that share these
// three fields.
template <class Params>
Params WithStance(Params params, const Stance& stance)
{
    params.location = stance.location;
    params.direction = stance.axis;
    params.widthDirection = stance.sideways;
    return params;
}

}  // namespace

void PlaceElement(const ObjectModel::MEPObjectRef& element, const Stance& stance)
{
    element->ResetOrientation();
    element->SetPositionFrame({{stance.axis, stance.sideways}, {}});
    element->SetLocation(stance.location);
    element->Regenerate();
}

Utility::SectionFrame GetLevelSection(const Topology::ConstPortRef& port)
{
    return {port, /*makeLevel=*/true};
}

Topology::PortSize GetBendSize(Utility::SectionFrame section, const Kelvra::Vector3& turnDirection)
{
    // With a level width, a 0.4 by 0.2 section turning sideways keeps its size; turning upwards,
    // it becomes 0.2 by 0.4. The section is a copy, so the caller's stays unswapped.
    if (turnDirection.IsPerpendicular(section.widthVector)) section.SwapWidthAndHeight();
    return section.GetSize();
}

BendRef CreateBend(const CurrentRoutingData& routingData, const Utility::RouteSubtypeTable& table,
                   const Stance& stance, const Topology::PortSize& size, double angle)
{
    auto params = WithStance(MakeBendParams(routingData, routingData.GetSection()), stance);
    params.section = size;
    params.bendAngle = angle;

    const BendRef bend = Utility::CreateDefaultBend(table);
    // Callers must expect null when the table yields no default bend.
    if (!bend) return nullptr;
    params.ApplyToObject(bend, /*resetOrientation=*/true);
    params.UpdateObject(bend);
    return bend;
}

BendRef CreateBendAtPort(const CurrentRoutingData& routingData, const Utility::RouteSubtypeTable& table,
                         const Topology::ConstPortRef& port, double angle)
{
    // The axes are fixed, whichever way the port faces; size and position alone come from it.
    return CreateBend(routingData, table, {port->GetPosition(), Kelvra::UnitX, -Kelvra::UnitY},
                      GetLevelSection(port).GetSize(), angle);
}

void SetUpTransition(const TransitionRef& transition, const CurrentRoutingData& routingData,
                     const Stance& stance, const Topology::PortSize& first, const Topology::PortSize& second)
{
    auto params = WithStance(MakeTransitionParams(routingData, first, routingData.GetSection()), stance);
    params.secondSection = second;
    params.ApplyToObject(transition);
    params.UpdateObject(transition);
}

OwnedRun JoinFittings(OwnedRun bend, OwnedRun transition, TransitionRule rule)
{
    // AfterBend puts the change of size behind the bend, so the bend leads; BeforeBend lets the
    // transition lead.
    const bool bendFirst = rule == TransitionRule::AfterBend;
    OwnedRun fittings = std::move(bendFirst ? bend : transition);
    fittings.Append(std::move(bendFirst ? transition : bend));
    return fittings;
}

std::optional<Utility::RunLocation> LocateCut(const Kelvra::BasicPoint& point,
                                              const Topology::ConstPortRef& openEnd)
{
    const std::optional<Utility::RunLocation> location = Utility::LocatePointOnRun(point, openEnd);
    return location && !location->beyondTheEnd ? location : std::nullopt;
}

Topology::PortRef CutRunBackTo(const Kelvra::BasicPoint& point, const Topology::ConstPortRef& openEnd)
{
    const std::optional<Utility::RunLocation> cut = LocateCut(point, openEnd);
    if (!cut) return nullptr;
    // The list is gathered while the run is still joined. The cut segment itself survives and is
    // shortened, but openEnd may belong to a deleted element afterwards, so go on with the
    // returned port.
    std::vector<ObjectModel::MEPObjectRef> removed = Utility::CollectRunObjects(openEnd, cut->segment);
    Utility::DisconnectPort(cut->entryPort);
    Utility::DeleteAllObjects(removed);
    cut->segment->MoveEndPortTo(cut->entryPort, point, {.keepSidePorts = true});
    return cut->entryPort;
}

Utility::RigidSegmentParams MakeSegmentParamsForPort(const CurrentRoutingData& routingData,
                                                     const Topology::ConstPortRef& port)
{
    const Utility::SectionFrame section = GetLevelSection(port);
    auto params = WithStance(MakeStraightParams(routingData, routingData.GetSection()),
                             {port->GetPosition(), section.axis, section.widthVector});
    // Size and width direction come from the same level section, so width and height stay matched
    // to the stance.
    params.section = section.GetSize();
    return params;
}

}  // namespace Routing
