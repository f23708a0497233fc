#include "standin/interaction/Feedback.h"

#include "standin/core/Host.h"

#include <algorithm>

namespace Standin {

Feedback& Feedback::Get()
{
    return RunState<Feedback>();
}

void Feedback::ClearRubberBand()
{
    rubberBand.clear();
    drawingStart = drawingEnd = 0;
}

void Feedback::RemoveGuideLine(const Coord3& from, const Coord3& to)
{
    const auto found = std::ranges::find_if(
        guideLines, [&](const Stroke& line) { return line.from == from && line.to == to; });
    if (found != guideLines.end()) guideLines.erase(found);
}

void Feedback::KeepLastDrawing()
{
    const auto first = rubberBand.begin() + static_cast<std::ptrdiff_t>(drawingStart);
    const auto last = rubberBand.begin() + static_cast<std::ptrdiff_t>(drawingEnd);
    kept.emplace_back(first, last);
    rubberBand.erase(first, last);
    drawingEnd = drawingStart;
}

void Feedback::DropLastKeptDrawing()
{
    if (!kept.empty()) kept.pop_back();
}

}  // namespace Standin
