/*
 * Wraps the host's shared feedback drawer, so a reset in one context affects the others too.
 */
#include "routing/feedback/FeedbackDrawContext.h"

#include "utility/feedback/Outlines.h"

namespace Routing {

FeedbackDrawContext::FeedbackDrawContext(State state) : drawer(Utility::GetFeedbackDrawer())
{
    if (state == State::Reset) drawer.ResetState();
}

void FeedbackDrawContext::DrawLine(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to) const
{
    Utility::DrawLine(drawer, from, to);
}

void FeedbackDrawContext::KeepDrawing(const std::function<void()>& draw) const
{
    // The drawing must be ended before it can be kept, as KeepLastDrawing takes no argument and
    // acts on the latest one.
    drawer.BeginDrawing();
    draw();
    drawer.EndDrawing();
    drawer.KeepLastDrawing();
}

}  // namespace Routing
