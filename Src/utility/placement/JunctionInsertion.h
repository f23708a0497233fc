#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Errors.h"
#include "host/services/InputService.h"
#include "objectmodel/Subtype.h"
#include "utility/References.h"
#include "utility/edits/QueuedActions.h"

#include <memory>
#include <optional>

namespace Utility {

/// Routing's request for a tee, wye or take-off in the side of a segment. Its result is a deferred action:
/// the segment is not cut until that is executed.
class JunctionInsertion {
public:
    /// With `adoptSize` the branch takes the routing settings and the run the segment's section.
    JunctionInsertion(const RigidSegmentRef& target, ObjectModel::Subtype fittingSubtype,
                      const Kelvra::BasicPoint& point, bool adoptSize);

    /// The branch is not offered pointing away from this point.
    void SetPlacementValue(const Kelvra::BasicPoint& point) { towardPoint = point; }
    void SetApplyRoutingLayer(bool apply) { applyRoutingLayer = apply; }

    /// How the user's last choice of a direction ended; none while there was nothing to choose.
    std::optional<InputResult> GetLastInputResult() const { return lastInputResult; }
    bool HasResult() const { return result != nullptr; }
    std::unique_ptr<QInsertIntoRigidSegment> TakeResult() { return std::move(result); }

    friend ErrorCode InsertJunctionIntoRigidSegment(JunctionInsertion& request);

private:
    RigidSegmentRef segment;
    ObjectModel::Subtype subtype;
    Kelvra::BasicPoint clickPoint;
    bool adoptRoutingSize;
    bool applyRoutingLayer = false;
    std::optional<Kelvra::BasicPoint> towardPoint;
    std::optional<InputResult> lastInputResult;
    std::unique_ptr<QInsertIntoRigidSegment> result;
};

/// `ErrBadData` when the fitting cannot sit on the segment, `ErrStopWalk` when the user abandons a choice.
ErrorCode InsertJunctionIntoRigidSegment(JunctionInsertion& request);

/// Gives `target` the shape, width and height of `source`.
void CopyPortSection(const PortRef& target, const ConstPortRef& source);
/// Gives the run of a fitting, or the mounting end of a take-off, the section of `source`.
void AdoptPortSectionForFitting(const ConstPortRef& source, const MEPObjectRef& fitting);

}  // namespace Utility
