#pragma once

#include "geometry/BasicPoint.h"
#include "routing/actions/ClaimedPart.h"
#include "routing/actions/JunctionChoice.h"
#include "utility/edits/QueuedActions.h"

#include <memory>
#include <optional>

namespace Routing {

/// A later click on the side of a segment. The junction that the user chooses stands ready as the route's
/// target, but the segment is cut only when the route is committed. A junction whose queue is not taken is
/// deleted with this object.
class JunctionTarget {
public:
    /// The branch is not offered pointing away from the previous node. `routeStart` may be null.
    JunctionTarget(const Kelvra::BasicPoint& click, const Kelvra::BasicPoint& previousNode,
                   const Topology::ConstPortRef& routeStart);

    JunctionResult InsertAtClick();
    /// Null unless a junction stands ready.
    const Topology::PortRef& GetBranchPort() const { return branchPort; }
    /// Turns the branch's section by a quarter when the route arrives with its longer side the other way.
    void MatchBranchSection(const Topology::ConstPortRef& routeEnd);
    /// False when the junction reaches into the segment that the route starts from, there to cut it back to
    /// or past the part that the start takes over, or when a take-off would stand on that part.
    bool LeavesClaimedPart(const std::optional<ClaimedPart>& claimed) const;
    /// The insertion, a `QInsertIntoRigidSegment`; empty when there is none.
    Utility::ActionQueue TakeQueue();

private:
    Utility::RigidSegmentRef FindClickedSegment() const;
    JunctionResult InsertChosen(const Utility::RigidSegmentRef& segment, ObjectModel::Subtype subtype);

    Kelvra::BasicPoint clickPoint;
    Kelvra::BasicPoint previousPoint;
    Topology::ConstPortRef startPort;
    Utility::RigidSegmentRef targetSegment;
    Topology::PortRef branchPort;
    Utility::ActionQueue queue;
};

}  // namespace Routing
