#pragma once

#include "geometry/InfiniteLine.h"

namespace Kelvra {

/// Where a point of a segment's carrier line lies.
enum class PointClass { BeforeStart = 0, AtStart = 1, Inside = 2, AtEnd = 3, BeyondEnd = 4 };

/// A line with a start and an end. What it inherits works on its carrier line.
class BasicLine : public InfiniteLine {
public:
    BasicLine() = default;
    BasicLine(const BasicPoint& start, const BasicPoint& end) : InfiniteLine(start, end - start), end(end) {}

    const BasicPoint& GetStart() const { return GetPoint(); }
    const BasicPoint& GetEnd() const { return end; }
    double GetLength() const { return GetStart().DistanceTo(end); }

    void SetStart(const BasicPoint& start) { Set(start, end); }
    void Set(const BasicPoint& start, const BasicPoint& newEnd) { *this = BasicLine(start, newEnd); }

    /// None when the point is off the carrier line.
    std::optional<PointClass> ClassifyPoint(const BasicPoint& p, double tolerance = Tolerance) const;
    std::optional<PointClass> ClassifyPointInPlan(const BasicPoint& p, double tolerance = Tolerance) const;

    /// Lifts p to the line's height above it. True for a vertical line, which gives its start's height.
    bool ApplyElevationTo(BasicPoint& p) const;

    /// Where the two carrier lines cross in plan, with z = 0.
    std::optional<BasicPoint> IntersectInPlan(const BasicLine& other) const;

private:
    BasicPoint end;
};

}  // namespace Kelvra
