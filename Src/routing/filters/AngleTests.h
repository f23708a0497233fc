#pragma once

#include "geometry/Tolerance.h"
#include "geometry/Vector3.h"

// What the point filters of routing and of node editing have in common.
namespace Routing {

/// A smaller turn is taken for a straight continuation.
constexpr double AngleTolerance = Kelvra::ToRadians(2.0);

/// The longest straight between two nodes, and the longest flexible duct, in metres.
constexpr double GetMaximumSegmentLength()
{
    return 100.0;
}

/// Only small positive angles count: neither zero nor one just short of a whole turn.
bool IsWithinSnapAngle(double tolerance, double angle);

bool IsMultipleOfRightAngle(double angle);

/// Without rise or fall.
inline bool IsFlat(const Kelvra::Vector3& vector)
{
    return Kelvra::IsZeroWithin(vector.z);
}

/// Whether the turn lies in the plane of the section's width. `azimuth` tells how a riser is turned.
bool IsPlanTurn(const Kelvra::Vector3& before, const Kelvra::Vector3& after, double azimuth);

/// Brings the vector, in plan, onto the nearest axis of a frame turned by `frameAngle`: with `rotate` it
/// keeps its length, without it is projected. Its z stays.
[[nodiscard]] Kelvra::Vector3 AlignDirectionToFrame(const Kelvra::Vector3& vector, bool rotate,
                                                    double frameAngle);

}  // namespace Routing
