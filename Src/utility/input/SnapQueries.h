#pragma once

#include "geometry/BasicPoint.h"
#include "host/elements/NeigData.h"
#include "objectmodel/Refs.h"

#include <vector>

// Which MEP elements and ports lie under a picked point. The floor plan is searched at the point; the 3D
// window answers with the snap that the host offers at present, whatever the point; other windows answer
// nothing.
namespace Utility {

std::vector<NeigData> CollectFloorPlanMEPNeigs(const VM::Coord2& point);
/// Holds one record at most.
std::vector<NeigData> GetCurrentNeig();
std::vector<NeigData> CollectMEPNeigsAtPoint(const Kelvra::BasicPoint& point);
std::vector<NeigData> CollectMEPNeigsExactlyAtPoint(const Kelvra::BasicPoint& point);

enum class PortChoice { Any, UnconnectedOnly };

template <template <class> class Reference>
struct PortsAtPoint {
    std::vector<Reference<Topology::Port>> ports;
    std::vector<Reference<ObjectModel::RigidSegment>> segments;  ///< those whose axis is snapped to
};

PortsAtPoint<Ledra::Ref> CollectPortsAtPoint(const Kelvra::BasicPoint& point, PortChoice choice);
PortsAtPoint<Ledra::ConstRef> CollectConstPortsAtPoint(const Kelvra::BasicPoint& point, PortChoice choice);

/// The first of those ports, or null.
Topology::PortRef FindPortNearPoint(const Kelvra::BasicPoint& point, PortChoice choice);

}  // namespace Utility
