/*
 * Holds the angle tests and the plan alignment, which compare within tolerances after bringing
 * angles into one turn.
 */
#include "routing/filters/AngleTests.h"

#include "geometry/Rotations.h"

#include <cmath>

namespace Routing {

using namespace Kelvra;

bool IsWithinSnapAngle(double tolerance, double angle)
{
    // With a tolerance of 2 degrees, 1 passes, while -1 becomes 359 and fails.
    const double normalized = NormalizeAngle(angle);
    return IsLessWithin(normalized, tolerance) && !IsZeroWithin(normalized);
}

bool IsMultipleOfRightAngle(double angle)
{
    return IsZeroWithin(FModWithTolerance(NormalizeAngle(angle), HalfPi));
}

bool IsPlanTurn(const Vector3& before, const Vector3& after, double azimuth)
{
    if (!before.IsVertical()) return IsFlat(before) && IsFlat(after);
    if (after.IsVertical()) return true;
    // After a riser, going on along its azimuth or straight against it is no plan turn.
    const double difference = std::abs(after.GetAzimuth() - azimuth);
    return !IsZeroWithin(difference) && !IsEqualWithin(difference, Pi);
}

Vector3 AlignDirectionToFrame(const Vector3& vector, bool rotate, double frameAngle)
{
    Vector3 local = AxisRotation(Axis::Z, -frameAngle).Apply(vector);
    if (rotate) {
        // Past the middle the turn goes forward: 80 degrees turns by 10 to 90, while 30 turns back
        // to 0.
        const double pastAxis = FModWithTolerance(local.GetAzimuth(), HalfPi);
        local = AxisRotation(Axis::Z, pastAxis > HalfPi / 2.0 ? HalfPi - pastAxis : -pastAxis).Apply(local);
    } else if (std::abs(local.y) <= std::abs(local.x)) {
        local.y = 0.0;
    } else {
        local.x = 0.0;
    }
    return AxisRotation(Axis::Z, frameAngle).Apply(local);
}

}  // namespace Routing
