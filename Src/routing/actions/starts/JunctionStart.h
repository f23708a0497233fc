#pragma once

#include "geometry/BasicPoint.h"
#include "host/elements/NeigData.h"
#include "routing/actions/JunctionChoice.h"
#include "utility/References.h"

namespace Utility {
class QInsertIntoRigidSegment;
}

namespace Routing {

/// A route's first click on the side of a segment. The junction that the user chooses is inserted at once, as
/// an undo step of its own, and the route starts at its branch.
class JunctionStart {
public:
    JunctionStart(const Kelvra::PointTriple& click, NeigData clickSnap);

    /// Also switches the routing settings to the segment's domain.
    JunctionResult InsertAtPick();
    /// Null unless the junction was inserted.
    const Topology::PortRef& GetEntryPort() const { return entryPort; }

private:
    Kelvra::BasicPoint GetPointOnAxis(const Utility::ConstRigidSegmentRef& segment) const;
    JunctionResult Commit(Utility::QInsertIntoRigidSegment& insertion);

    Kelvra::PointTriple pick;
    NeigData snap;
    Topology::PortRef entryPort;
};

}  // namespace Routing
