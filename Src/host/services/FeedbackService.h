#pragma once

#include "host/core/Coord.h"

#include <cstdint>

/// Draws temporary lines over the host's views. Lines outside kept drawings last until the cursor moves.
class FeedbackDrawer {
public:
    using Pen = std::int16_t;

    virtual ~FeedbackDrawer() = default;

    virtual void DrawLine(const VM::Coord3& from, const VM::Coord3& to) = 0;
    virtual Pen GetPen() const = 0;
    virtual void SetPen(Pen pen) = 0;
    /// Goes back to the default pen.
    virtual void ResetState() = 0;

    /// A drawing is a group of lines.
    virtual void BeginDrawing() = 0;
    virtual void EndDrawing() = 0;
    /// The drawing that ended last stays on screen across cursor moves.
    virtual void KeepLastDrawing() = 0;
    virtual void DropLastKeptDrawing() = 0;
};

class FeedbackService {
public:
    virtual ~FeedbackService() = default;

    virtual FeedbackDrawer& GetDrawer() = 0;
};
