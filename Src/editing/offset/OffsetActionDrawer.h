#pragma once

#include "editing/EditActionDrawer.h"

#include <optional>

namespace Editing {

class MoveInlineActionTracker;
class OffsetEngine;

/// Previews the offset to the cursor, and shows by how much the restrictions have held it back.
class OffsetActionDrawer : public EditActionDrawer {
public:
    /// The tracker, if any, is told each offset achieved.
    explicit OffsetActionDrawer(OffsetEngine& engine, MoveInlineActionTracker* tracker = nullptr);

    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;
    void DrawTracking(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;
    bool UsesHostFeedback() const override { return !verticalMode; }
    void TrackRawPoint(const Kelvra::BasicPoint& raw) override { cursor = raw; }

private:
    void DrawLimitLines(const Kelvra::BasicPoint& requestedEnd) const;

    OffsetEngine& engine;
    MoveInlineActionTracker* tracker;
    bool verticalMode;  ///< an upright plane in the 3D window, which the cursor need not keep to
    Kelvra::BasicPoint cursor;
    std::optional<Kelvra::BasicPoint> achievedEnd;
};

}  // namespace Editing
