#pragma once

namespace Kelvra {
struct BasicPoint;
}

namespace Utility {

/// Draws the feedback of a running input. `start` and `current` have passed the input's filter.
class IDrawer {
public:
    virtual ~IDrawer() = default;

    /// Called whenever the host wants the rubber band.
    virtual void Draw(const Kelvra::BasicPoint& /*start*/, const Kelvra::BasicPoint& /*current*/) {}
    /// Called at each cursor move, after `TrackRawPoint`.
    virtual void DrawTracking(const Kelvra::BasicPoint& /*start*/, const Kelvra::BasicPoint& /*current*/) {}
    virtual bool UsesHostFeedback() const { return true; }
    /// Told where the cursor is before any filter has moved it.
    virtual void TrackRawPoint(const Kelvra::BasicPoint& /*raw*/) {}
};

}  // namespace Utility
