#pragma once

#include "geometry/BasicLine.h"
#include "routing/feedback/FeedbackDrawContext.h"
#include "routing/tracker/TProperty.h"
#include "ui/common/TrackerItemSet.h"
#include "utility/edits/EditSandbox.h"
#include "utility/ports/MepPortPair.h"

#include <vector>

namespace Editing {

/// Moves the joint between two straights along their run, which begins at the far end of the picked one.
/// Straights that the joint passes over, or that lose all their length, are deleted; take-offs stay where
/// they are. Each point is applied afresh to copies of the run, so the preview is the result.
class ResegmentEngine {
public:
    /// Whether the port joins two editable straights end to end.
    static bool CanResegmentAt(const ConstPortRef& port);

    explicit ResegmentEngine(const ConstPortRef& port);

    UI::TrackerItemSet& GetTrackerItems() { return trackerItems; }
    bool SetInputPlane() const;
    void Track(const Kelvra::BasicPoint& point);
    void DrawFeedback() const;
    /// Makes the last point an undo step, unless the joint is where it was.
    void Apply();

    void OnValueChanged(const Routing::BaseProperty& property);

private:
    Kelvra::BasicPoint ProjectOntoRun(const Kelvra::BasicPoint& point) const;
    void Recompute(const Kelvra::BasicPoint& newJoint);
    /// The entry port of the straight that is to begin at the joint.
    PortRef FindEntryAfterJoint(const PortRef& start) const;
    /// Answers the straight's new length.
    double MoveEnd(const PortRef& entry, const PortRef& end, const Kelvra::BasicPoint& target);
    void ReseatTakeOffs();
    void RemovePassedSegments();

    /// The outer ports of the run, in the project.
    ConstPortRef runStart;
    ConstPortRef runEnd;
    Kelvra::BasicLine runLine;
    /// The straights of the run, and its two neighbours.
    std::vector<ConstMEPObjectRef> objects;
    Kelvra::BasicPoint initialJoint;

    // The outcome of the last point. A straight is named by its port on the side of the run's start.
    Utility::EditSandbox sandbox;
    Kelvra::BasicPoint inputPoint;
    Kelvra::BasicPoint joint;
    std::vector<PortRef> changedSegments;
    Utility::MepPortPair removalStretch;

    Routing::FeedbackDrawContext feedback;
    Routing::TProperty<double, ResegmentEngine> length{*this};    ///< of the picked straight
    Routing::TProperty<double, ResegmentEngine> distance{*this};  ///< of the joint from where it was
    UI::TrackerItemSet trackerItems;
};

}  // namespace Editing
