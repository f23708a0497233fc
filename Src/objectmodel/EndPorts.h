#pragma once

#include "objectmodel/Refs.h"
#include "topology/PortSize.h"

#include <cstdint>
#include <vector>

// Ports 0 and 1 are the two ends of the run that passes through an element. Segments and many fittings and
// devices treat them alike.
namespace ObjectModel {

constexpr int EndPortCount = 2;

/// A library part with a broken port row can leave an element without one of its ends. Such an element is
/// left as it is: no route continues it or is made of it, and no edit reshapes it.
bool HasEndPorts(const MEPObject& object);

void SetEndShapes(MEPObject& object, Topology::Shape shape);
void SetEndWidths(MEPObject& object, double width);
void SetEndHeights(MEPObject& object, double height);
void MatchEndsToPort(MEPObject& object, const Topology::ConstPortRef& target, bool swapSizes);
/// The port takes the target's settings, and so does the port opposite it, if there is one.
void MatchPortAndOppositeTo(MEPObject& object, const Topology::PortRef& port,
                            const Topology::ConstPortRef& target, bool swapSizes);

/// The library part copies a leading port's size to its follower, so a resize of the latter needs the former.
void AddLeadingPort(std::vector<Topology::PortRef>& ports, const Topology::PortRef& leader,
                    const Topology::PortRef& follower);

/// Gives the system to the first `portCount` ports, provided that it serves the domain of port 0.
void SetSystemOfFirstPorts(MEPObject& object, int portCount, std::int16_t system, bool regenerate);

/// The other end, when `port` is an end and the two face opposite ways.
Topology::ConstPortRef GetOpposedEnd(const MEPObject& object, const Topology::ConstPortRef& port);

/// 0 unless the port is a duct's.
double GetWallThicknessOf(const Topology::ConstPortRef& port);
/// From the axis through the port to the outer surface around it, along its width or its height.
double GetOuterHalfSize(const Topology::ConstPortRef& port, bool alongHeight);

/// Gives a new element a MEP system, and the layer and insulation of a neighbour.
void AdoptSystemLayerAndInsulation(MEPObject& object, std::int16_t system,
                                   const ConstMEPObjectRef& neighbour);

/// Stands a new element with its port 0 on the target, like the target's owner, but does not connect it.
void StandOnPort(MEPObject& object, const Topology::ConstPortRef& target, bool updateSymbol);

}  // namespace ObjectModel
