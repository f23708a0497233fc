#pragma once

#include "geometry/BasicPoint.h"
#include "routing/tracker/TProperty.h"
#include "ui/common/TrackerItemSet.h"

namespace Editing {

/// Shows how far an element has slid. A typed distance goes the way of the last move.
class MoveInlineActionTracker {
public:
    MoveInlineActionTracker(const Kelvra::BasicPoint& basePoint, const Kelvra::Vector3& slideDirection);

    Trakka::Tracker& GetTracker() const { return *tracker; }
    void Update(const Kelvra::Vector3& achievedMove);
    void OnValueChanged(const Routing::BaseProperty& property);

private:
    Kelvra::BasicPoint basePoint;
    Kelvra::Vector3 signedDirection;
    Routing::TProperty<double, MoveInlineActionTracker> distance{*this};
    UI::TrackerItemSet items;
    Trakka::Tracker* tracker;
};

}  // namespace Editing
