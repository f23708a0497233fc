/*
 * Supplies the rounding, remainder and angle helpers that absorb small numerical errors near a
 * limit, so that a value just short of a whole turn or divisor counts as having reached it.
 */
#include "geometry/Tolerance.h"

#include <cstdlib>

namespace Kelvra {

int SignWithTolerance(double value, double tolerance)
{
    if (IsPositiveWithin(value, tolerance)) return 1;
    return IsNegativeWithin(value, tolerance) ? -1 : 0;
}

double FModWithTolerance(double a, double b, double tolerance)
{
    const double remainder = std::fmod(a, b);
    return IsEqualWithin(std::abs(remainder), std::abs(b), tolerance) ? 0.0 : remainder;
}

bool IsUsableCoordinate(double value)
{
    // Not-a-number fails the comparison and infinity exceeds the limit, so neither needs its own
    // test.
    return std::abs(value) <= LargestUsableCoordinate;
}

double IntPower(int exponent, double base)
{
    double result = 1.0;
    // Squares the base once per binary digit of the exponent. The wider type holds the magnitude
    // of even the lowest int.
    for (long long bits = std::llabs(exponent); bits != 0; bits /= 2) {
        if (bits % 2 != 0) result *= base;
        base *= base;
    }
    return exponent < 0 ? 1.0 / result : result;
}

double RoundToDecimals(double value, int decimals)
{
    const double scale = IntPower(decimals, 10.0);
    return std::floor(value * scale + 0.5) / scale;
}

double NormalizeAngle(double angle, double tolerance)
{
    angle = std::fmod(angle, TwoPi);
    if (angle < -tolerance) angle += TwoPi;
    // Comes after the lift from below zero, so an angle just under a whole turn drops to nearly 0
    // and the last line makes it exactly 0.
    if (angle >= TwoPi - tolerance) angle -= TwoPi;
    return IsZeroWithin(angle, tolerance) ? 0.0 : angle;
}

bool AreAnglesPerpendicular(double a, double b)
{
    // The remainder keeps the sign of a - b, hence the absolute value: both -90 and 270 degrees
    // reduce to a right angle.
    return IsEqualWithin(std::abs(FModWithTolerance(a - b, Pi)), HalfPi);
}

}  // namespace Kelvra
