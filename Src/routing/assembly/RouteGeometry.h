#pragma once

#include "geometry/BasicLine.h"
#include "geometry/BasicPoint.h"
#include "routing/path/Segment.h"
#include "utility/References.h"

#include <memory>

namespace ObjectModel {
class Bend;
}

namespace Routing {

class RouteSegments;

/// The unit direction from the origin towards the target, within the plane through the origin.
Kelvra::Vector3 GetDirectionInPlane(const Kelvra::BasicPoint& origin, const Kelvra::Vector3& normal,
                                    const Kelvra::BasicPoint& target);

/// Whether a run from `from` along the unit `direction`, as long as the distance to `target`, ends there.
bool ReachesAlong(const Kelvra::BasicPoint& from, const Kelvra::Vector3& direction,
                  const Kelvra::BasicPoint& target);

/// A bend between legs that lie a hair off the axes is laid along them as they are where, turned onto the
/// axes, its far port would face away from the end of the leg beyond by more than a straight there can
/// follow. Its axes meet at `corner`.
void KeepAlongHairTurnedLegs(ObjectModel::Bend& bend, const Kelvra::BasicLine& incoming,
                             const Kelvra::BasicLine& outgoing, const Kelvra::BasicPoint& corner);

/// Where the bend's two axes meet.
Kelvra::BasicPoint GetBendCorner(const Ledra::ConstRef<ObjectModel::Bend>& bend);

/// The point that lies the bend's leg at port 0 away from `base`.
Kelvra::BasicPoint OffsetByBendLeg(const Kelvra::BasicPoint& base,
                                   const Ledra::ConstRef<ObjectModel::Bend>& bend,
                                   const Kelvra::Vector3& direction);

/// The path segment that stands for an existing rigid segment, ending at its `port`. With `stopAtTakeOff` it
/// reaches back only as far as the nearest take-off.
std::unique_ptr<Segment> MakeSegmentFromRigidSegment(const RouteSegments& path,
                                                     const Utility::ConstPortRef& port, bool stopAtTakeOff);

}  // namespace Routing
