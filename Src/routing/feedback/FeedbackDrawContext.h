#pragma once

#include <functional>

#include "geometry/BasicPoint.h"
#include "host/services/FeedbackService.h"

namespace Routing {

/// A handle on the host's current feedback drawer.
class FeedbackDrawContext {
public:
    enum class State { Keep, Reset };

    explicit FeedbackDrawContext(State state = State::Keep);

    FeedbackDrawer& GetDrawer() const { return drawer; }
    void DrawLine(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to) const;

    /// What `draw` draws stays on screen across cursor moves, until it is dropped.
    void KeepDrawing(const std::function<void()>& draw) const;
    void DropLastKeptDrawing() const { drawer.DropLastKeptDrawing(); }

private:
    FeedbackDrawer& drawer;
};

}  // namespace Routing
