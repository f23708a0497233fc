#pragma once

#include "objectmodel/MEPObject.h"

namespace ObjectModel {

/// What turns, branches, resizes or closes a run. A part that is of no more particular kind is a plain
/// fitting.
class Fitting : public Persistent<Fitting, MEPObject> {
public:
    /// Only the given port takes the target's size.
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    /// Every port whose domain the system serves takes it.
    void SetMEPSystem(std::int16_t system, bool regenerate) override;

protected:
    /// Trial copies on the target port, one for each allowed roll that fits.
    PortCandidates PlaceAtAllowedRolls(const PortRef& ownPort, const ConstPortRef& target, double extraRoll);
    /// The same within a segment.
    InsertionCandidates InsertAtAllowedRolls(const Ledra::Ref<RigidSegment>& segment,
                                             const Kelvra::BasicPoint& point,
                                             const std::optional<Kelvra::BasicPoint>& pointToAvoid,
                                             double extraRoll);

    ErrorCode PrepareOffset(Editing::OffsetPrepareToken& token) const override;
};

}  // namespace ObjectModel
