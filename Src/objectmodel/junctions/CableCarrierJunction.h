#pragma once

#include "objectmodel/CableCarrier.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/placement/Candidates.h"

namespace ObjectModel {

/// A cable-carrier junction also takes over the cover of the segment into which it is set.
template <class Derived, class Base>
class CableCarrierJunction : public CableCarrier<Derived, Base> {
public:
    InsertionCandidates
    CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment, const Kelvra::BasicPoint& point,
                               const std::optional<Kelvra::BasicPoint>& pointToAvoid) override
    {
        this->AdoptCoverOf(segment);
        return Base::CollectInsertionCandidates(segment, point, pointToAvoid);
    }
};

}  // namespace ObjectModel
