#pragma once

#include "host/services/FeedbackService.h"
#include "standin/core/Vector.h"

#include <cstddef>
#include <vector>

namespace Standin {

/// The temporary lines on the screen.
class Feedback final : public FeedbackService, public FeedbackDrawer {
public:
    struct Stroke {
        Coord3 from;
        Coord3 to;
        Pen pen = DefaultPen;
    };
    using Drawing = std::vector<Stroke>;

    static constexpr Pen DefaultPen = 1;

    static Feedback& Get();

    const Drawing& GetRubberBand() const { return rubberBand; }
    const std::vector<Drawing>& GetKeptDrawings() const { return kept; }
    const Drawing& GetGuideLines() const { return guideLines; }

    void ClearRubberBand();
    void ShowGuideLine(const Coord3& from, const Coord3& to) { guideLines.push_back({from, to}); }
    void RemoveGuideLine(const Coord3& from, const Coord3& to);

    FeedbackDrawer& GetDrawer() override { return *this; }

    void DrawLine(const Coord3& from, const Coord3& to) override { rubberBand.push_back({from, to, pen}); }
    Pen GetPen() const override { return pen; }
    void SetPen(Pen newPen) override { pen = newPen; }
    void ResetState() override { pen = DefaultPen; }
    void BeginDrawing() override { drawingStart = drawingEnd = rubberBand.size(); }
    void EndDrawing() override { drawingEnd = rubberBand.size(); }
    void KeepLastDrawing() override;
    void DropLastKeptDrawing() override;

private:
    Drawing rubberBand;
    // The latest drawing is this range of the rubber band until it is kept.
    std::size_t drawingStart = 0;
    std::size_t drawingEnd = 0;
    std::vector<Drawing> kept;
    Drawing guideLines;
    Pen pen = DefaultPen;
};

}  // namespace Standin
