/*
 * Finds the real roots once, falling back to the linear or constant case when leading coefficients
 * vanish.
 */
#include "geometry/QuadraticEquation.h"

namespace Kelvra {

QuadraticEquation::QuadraticEquation(double a, double b, double c, double tolerance) : a(a), b(b), c(c)
{
    Solve(tolerance);
}

void QuadraticEquation::Solve(double tolerance)
{
    if (IsZeroWithin(a, tolerance)) {
        if (IsZeroWithin(b, tolerance))
            solvedByEveryValue = IsZeroWithin(c, tolerance);
        else
            roots[rootCount++] = -c / b;
        return;
    }

    const double p = b / a;
    const double discriminant = p * p - 4.0 * (c / a);
    // The roots lie sqrt(discriminant) apart, so two closer than the tolerance merge into one. For
    // x^2 - 3x + 2, p is -3, the discriminant is 1 and the roots come out as 1, then 2.
    if (discriminant > tolerance * tolerance) {
        roots[rootCount++] = -(p + std::sqrt(discriminant)) / 2.0;
        roots[rootCount++] = -(p - std::sqrt(discriminant)) / 2.0;
    } else if (discriminant >= -tolerance * tolerance) {
        roots[rootCount++] = -p / 2.0;
    }
}

}  // namespace Kelvra
