#pragma once

#include "routing/feedback/FeedbackDrawContext.h"
#include "utility/input/IDrawer.h"

namespace Editing {

/// The rubber band of an edit: a straight line from its start to the cursor, and a spring while it moves.
class EditActionDrawer : public Utility::IDrawer {
public:
    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;
    void DrawTracking(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

protected:
    void DrawLine(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to) const;
    void DrawSpring(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to) const;

    Routing::FeedbackDrawContext feedback;
};

}  // namespace Editing
