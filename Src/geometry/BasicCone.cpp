#include "geometry/BasicCone.h"

#include "geometry/QuadraticEquation.h"

namespace Kelvra {

BasicCone::Intersection BasicCone::IntersectLine(const InfiniteLine& line) const
{
    const Vector3& direction = line.GetDirection();
    const Vector3 fromApex = line.GetPoint() - apex;
    const double cosine = std::cos(halfAngle);
    const double cosineSquared = cosine * cosine;
    const double rate = axis.Dot(direction);
    const double height = axis.Dot(fromApex);
    const QuadraticEquation equation(rate * rate - cosineSquared,
                                     2.0 * (height * rate - cosineSquared * direction.Dot(fromApex)),
                                     height * height - cosineSquared * fromApex.Dot(fromApex));

    // The equation holds on the mirrored nappe too.
    const auto isOnOwnNappe = [&](const Vector3& ray) {
        return SignWithTolerance(axis.Dot(ray)) == SignWithTolerance(cosine);
    };

    Intersection result;
    if (equation.IsSolvedByEveryValue())
        result.line = InfiniteLine::InfiniteLineAlong(line.GetPoint(),
                                                      isOnOwnNappe(direction) ? direction : -direction);
    for (const double root : equation.GetRoots()) {
        const BasicPoint point = line.GetPoint() + direction * root;
        if (isOnOwnNappe(point - apex)) result.points.push_back(point);
    }
    return result;
}

}  // namespace Kelvra
