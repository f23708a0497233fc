#pragma once

#include <cmath>
#include <numbers>

// Scalar comparisons and angles. Every comparison with a not-a-number value is false.
namespace Kelvra {

/// The usual tolerance of lengths (metres) and angles (radians).
constexpr double Tolerance = 1e-5;
/// The tolerance for telling whether two points are the very same.
constexpr double FineTolerance = 1e-8;

constexpr double Pi = std::numbers::pi;
constexpr double HalfPi = Pi / 2.0;
constexpr double TwoPi = 2.0 * Pi;

constexpr double ToRadians(double degrees)
{
    return degrees * Pi / 180.0;
}
constexpr double ToDegrees(double radians)
{
    return radians * 180.0 / Pi;
}

inline bool IsEqualWithin(double a, double b, double tolerance = Tolerance)
{
    return std::abs(a - b) <= tolerance;
}
inline bool IsZeroWithin(double value, double tolerance = Tolerance)
{
    return std::abs(value) <= tolerance;
}
constexpr bool IsGreaterWithin(double a, double b, double tolerance = Tolerance)
{
    return a - b > tolerance;
}
constexpr bool IsGreaterOrEqualWithin(double a, double b, double tolerance = Tolerance)
{
    return a - b >= -tolerance;
}
constexpr bool IsLessWithin(double a, double b, double tolerance = Tolerance)
{
    return a - b < -tolerance;
}
constexpr bool IsLessOrEqualWithin(double a, double b, double tolerance = Tolerance)
{
    return a - b <= tolerance;
}
constexpr bool IsPositiveWithin(double value, double tolerance = Tolerance)
{
    return value > tolerance;
}
constexpr bool IsNegativeWithin(double value, double tolerance = Tolerance)
{
    return value < -tolerance;
}
constexpr bool IsNonNegativeWithin(double value, double tolerance = Tolerance)
{
    return value >= -tolerance;
}
constexpr bool IsNonPositiveWithin(double value, double tolerance = Tolerance)
{
    return value <= tolerance;
}

constexpr double MinValue(double a, double b)
{
    return a < b ? a : b;
}
constexpr double MaxValue(double a, double b)
{
    return a > b ? a : b;
}

/// +1, -1, or 0 within the tolerance.
int SignWithTolerance(double value, double tolerance = Tolerance);

/// The remainder of a / b; one that falls short of b by no more than the tolerance counts as 0.
double FModWithTolerance(double a, double b, double tolerance = Tolerance);

/// How far from the origin, in metres, a coordinate may lie.
constexpr double LargestUsableCoordinate = 1e6;

/// Finite, and no further than `LargestUsableCoordinate` from the origin.
bool IsUsableCoordinate(double value);

double IntPower(int exponent, double base);

/// Halves round towards plus infinity.
double RoundToDecimals(double value, int decimals);

/// The angle brought into [0, 2 pi); one within the tolerance of a whole turn becomes exactly 0.
double NormalizeAngle(double angle, double tolerance = Tolerance);

/// Whether two plan angles differ by a right angle, modulo a half turn.
bool AreAnglesPerpendicular(double a, double b);

}  // namespace Kelvra
