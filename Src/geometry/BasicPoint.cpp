#include "geometry/BasicPoint.h"

namespace Kelvra {
namespace {

/// The angle of a direction that runs along the second axis alone.
double QuarterTurnAngle(double along)
{
    if (IsZeroWithin(along, FineTolerance)) return 0.0;
    return along > 0.0 ? HalfPi : 3.0 * HalfPi;
}

}  // namespace

BasicPoint& BasicPoint::MovePolar(double distance, double azimuth, double elevation)
{
    const double inPlan = distance * std::abs(std::cos(elevation));
    return *this += {inPlan * std::cos(azimuth), inPlan * std::sin(azimuth), distance * std::sin(elevation)};
}

double BasicPoint::PlanAngleTo(const BasicPoint& q) const
{
    const Vector3 step = q - *this;
    if (IsZeroWithin(step.x, FineTolerance)) return QuarterTurnAngle(step.y);
    const double angle = std::atan(step.y / step.x);
    if (step.x < 0.0) return angle + Pi;
    return angle < 0.0 ? angle + TwoPi : angle;
}

double BasicPoint::ElevationAngleTo(const BasicPoint& q) const
{
    const double run = PlanDistanceTo(q);
    const double rise = q.z - z;
    return run <= FineTolerance ? QuarterTurnAngle(rise) : std::atan(rise / run);
}

}  // namespace Kelvra
