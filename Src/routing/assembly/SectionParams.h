#pragma once

#include "objectmodel/parameters/ElementParams.h"
#include "routing/SectionDescriptor.h"

namespace ObjectModel {
class FlexibleSegment;
}

// The values for new elements of the routing domain. Size, layer, system and insulation are the section's and
// the connection settings the routing data's. An element made of them lies at the origin, along x.
namespace Routing {

/// One metre long.
Utility::RigidSegmentParams MakeStraightParams(const CurrentRoutingData& routing,
                                               const SectionDescriptor& section);
/// A right angle.
Utility::BendParams MakeBendParams(const CurrentRoutingData& routing, const SectionDescriptor& section);
/// Concentric, and with the settings of `to`.
Utility::TransitionParams MakeTransitionParams(const CurrentRoutingData& routing,
                                               const Topology::PortSize& from, const SectionDescriptor& to);

// New elements outside the project; null when the tool has no such library part.

Ledra::Ref<ObjectModel::RigidSegment> CreateStraight(Topology::Domain domain,
                                                     const Utility::RigidSegmentParams& params);
/// The location in `params` is not read: the bend's axes meet at the corner.
Ledra::Ref<ObjectModel::Bend> CreateBendAtCorner(Topology::Domain domain, const Utility::BendParams& params,
                                                 const Kelvra::BasicPoint& corner);
/// With the routing width and connection type, and not yet regenerated.
Ledra::Ref<ObjectModel::FlexibleSegment> CreateFlexibleDuct(const CurrentRoutingData& routing);

}  // namespace Routing
