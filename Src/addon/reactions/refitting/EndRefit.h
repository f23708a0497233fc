#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"
#include "utility/runs/PlumbManagerConst.h"
#include "utility/sets/MEPObjectSet.h"

#include <utility>
#include <variant>
#include <vector>

// Moving one end of a rigid segment along its axis, which is what stretch, intersect and adjust share.
namespace Editing {

/// Keeps a run to one segment, so that the straights connected beyond it stay as they are.
class SingleSegmentFilter final : public PlumbManagerConst::SegmentFilter {
public:
    explicit SingleSegmentFilter(ConstMEPObjectRef segment) : admitted(std::move(segment)) {}

    bool Excludes(const ConstRigidSegmentRef& segment) const override;

private:
    ConstMEPObjectRef admitted;
};

/// Where an end is to go: to a point, or to a port, to which it is then connected.
using EndTarget = std::variant<Kelvra::BasicPoint, ConstPortRef>;

/// What re-fits have done to the model so far.
struct RefitRecord {
    Utility::MEPObjectConstSet affected;
    std::vector<MEPObjectRef> created;
};

/// Cuts or fills the run at this end port of a rigid segment. Straights and take-offs stay where they are.
/// False, with nothing changed, when the run would become too short.
bool RefitEnd(const ConstPortRef& end, const EndTarget& target,
              const PlumbManagerConst::SegmentFilter& filter, RefitRecord& record);
/// The same for the segment alone.
bool RefitEnd(const ConstPortRef& end, const EndTarget& target, RefitRecord& record);

/// The side ports whose take-offs lie within `length` of this end of the segment, the last one first.
std::vector<ConstPortRef> FindTakeOffSeatsWithin(const ConstPortRef& end, double length);
/// Whether that much can be cut off at this end without tearing off a branch, or a take-off that the user may
/// not edit. A side port without a take-off forbids any cut.
bool HasNoFixedTakeOffWithin(const ConstPortRef& end, double length);

bool IsPointOnSegment(const ConstRigidSegmentRef& segment, const Kelvra::BasicPoint& point);

/// Null for a missing port, and for one that belongs to no rigid segment.
RigidSegmentRef SegmentOf(const ConstPortRef& port);
/// The port at the other end of its segment.
ConstPortRef FarEndOf(const ConstPortRef& end);

}  // namespace Editing
