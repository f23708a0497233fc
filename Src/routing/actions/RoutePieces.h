#pragma once

#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/parameters/ElementParams.h"
#include "routing/SectionDescriptor.h"
#include "routing/actions/OwnedRun.h"
#include "utility/References.h"
#include "utility/ports/SectionFrame.h"
#include "utility/runs/RunWalks.h"

// The pieces that join a route to a port. They are made from the tool defaults with the routing settings, and
// belong to the caller.
namespace Routing {

using BendRef = Ledra::Ref<ObjectModel::Bend>;
using TransitionRef = Ledra::Ref<ObjectModel::Transition>;

/// Where port 0 of an element lies, and how the element is turned.
struct Stance {
    Kelvra::BasicPoint location;
    Kelvra::Vector3 axis;      ///< from port 0 into the element
    Kelvra::Vector3 sideways;  ///< its width direction; for a bend, the side to which it turns
};

/// Moves and turns the element, and regenerates it.
void PlaceElement(const ObjectModel::MEPObjectRef& element, const Stance& stance);

/// The port's section, described with a level width.
Utility::SectionFrame GetLevelSection(const Topology::ConstPortRef& port);

/// The size of a bend that takes up the section and turns to that side. A bend's width lies in the plane of
/// its turn.
Topology::PortSize GetBendSize(Utility::SectionFrame section, const Kelvra::Vector3& turnDirection);

BendRef CreateBend(const CurrentRoutingData& routingData, const Utility::RouteSubtypeTable& table,
                   const Stance& stance, const Topology::PortSize& size, double angle);

/// A bend in the port's size and at its position, which has yet to be turned to it.
BendRef CreateBendAtPort(const CurrentRoutingData& routingData, const Utility::RouteSubtypeTable& table,
                         const Topology::ConstPortRef& port, double angle);

/// Sizes and places a default transition, which keeps its length.
void SetUpTransition(const TransitionRef& transition, const CurrentRoutingData& routingData,
                     const Stance& stance, const Topology::PortSize& first, const Topology::PortSize& second);

/// The two as one run, in the order that the rule gives. Either may be empty.
OwnedRun JoinFittings(OwnedRun bend, OwnedRun transition, TransitionRule rule);

/// Where a straight run has to be cut to end at the point. None when the run is too short for that.
std::optional<Utility::RunLocation> LocateCut(const Kelvra::BasicPoint& point,
                                              const Topology::ConstPortRef& openEnd);

/// Takes the open end of a route's straight run back to the point, and answers the new end. Null, with
/// nothing changed, when the run is too short.
Topology::PortRef CutRunBackTo(const Kelvra::BasicPoint& point, const Topology::ConstPortRef& openEnd);

/// For straights that continue the port. The length is left to the caller.
Utility::RigidSegmentParams MakeSegmentParamsForPort(const CurrentRoutingData& routingData,
                                                     const Topology::ConstPortRef& port);

}  // namespace Routing
