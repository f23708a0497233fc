#pragma once

#include "routing/CurrentRoutingDataFields.h"
#include "routing/feedback/FeedbackDrawContext.h"

namespace Routing {

struct SectionBox;

/// Keeps the outlines of the segments taken so far on screen. As it stands it draws nothing, which suits a
/// flexible duct, whose rubber band shows the whole route.
class IInterruptibleFeedback {
public:
    virtual ~IInterruptibleFeedback() = default;

    virtual void PushSegment(const SectionBox& /*frame*/) {}
    virtual void PopSegment() {}
    virtual void ClearSegments() {}
};

/// Outlines each segment as a box.
class Feedback3D : public IInterruptibleFeedback {
public:
    Feedback3D() : drawContext(FeedbackDrawContext::State::Reset) {}

    void PushSegment(const SectionBox& frame) override;
    void PopSegment() override;
    void ClearSegments() override;

    virtual void DrawFrame(const SectionBox& frame) const;

protected:
    FeedbackDrawContext drawContext;

private:
    int keptCount = 0;
};

/// Outlines each segment as a rectangle, at the height of the alignment that is current when it is drawn.
class FeedbackFloorPlan : public Feedback3D {
public:
    explicit FeedbackFloorPlan(const CurrentRoutingData& routingData) : routingData(routingData) {}

    void DrawFrame(const SectionBox& frame) const override;

private:
    const CurrentRoutingData& routingData;
};

}  // namespace Routing
