#pragma once

#include "geometry/BasicLine.h"

namespace Kelvra {

/// The plan line a x + b y + c = 0.
class LinearEquation {
public:
    LinearEquation(const BasicPoint& from, const BasicPoint& to) { SetFromPoints(from, to); }
    explicit LinearEquation(const BasicLine& line) : LinearEquation(line.GetStart(), line.GetEnd()) {}

    void SetFromPoints(const BasicPoint& from, const BasicPoint& to);

    bool IsDegenerate() const { return IsZeroWithin(a) && IsZeroWithin(b); }
    bool IsParallel(const LinearEquation& other) const;

    LinearEquation PerpendicularThrough(const BasicPoint& p) const;
    /// The crossing, with z = 0.
    std::optional<BasicPoint> Intersect(const LinearEquation& other) const;
    /// 0 for a degenerate equation.
    double DistanceTo(const BasicPoint& p) const;

private:
    LinearEquation(double a, double b, double c) : a(a), b(b), c(c) {}

    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

}  // namespace Kelvra
