#pragma once

#include "geometry/Tolerance.h"

#include <array>
#include <cstddef>
#include <span>

namespace Kelvra {

/// a x^2 + b x + c = 0, solved on construction. A coefficient within the tolerance counts as zero.
class QuadraticEquation {
public:
    QuadraticEquation(double a, double b, double c, double tolerance = Tolerance);

    bool IsSolvedByEveryValue() const { return solvedByEveryValue; }
    /// In ascending order; empty also when every value solves the equation.
    std::span<const double> GetRoots() const { return {roots.data(), rootCount}; }
    bool IsRoot(double x, double tolerance = Tolerance) const
    {
        return IsZeroWithin((a * x + b) * x + c, tolerance);
    }

private:
    void Solve(double tolerance);

    double a;
    double b;
    double c;
    bool solvedByEveryValue = false;
    std::size_t rootCount = 0;
    std::array<double, 2> roots{};
};

}  // namespace Kelvra
