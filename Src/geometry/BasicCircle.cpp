#include "geometry/BasicCircle.h"

namespace Kelvra {

std::optional<std::array<BasicPoint, 2>> BasicCircle::GetTangentPoints(const BasicPoint& p) const
{
    const Vector3 outward = (p - centre).InPlan();
    const double distanceSquared = outward.Dot(outward);
    const double tangentSquared = distanceSquared - radius * radius;
    if (!IsPositiveWithin(tangentSquared)) return std::nullopt;

    const double scale = radius / distanceSquared;
    const BasicPoint chordMiddle = centre + outward * (radius * scale);
    const Vector3 halfChord = UnitZ.Cross(outward) * (std::sqrt(tangentSquared) * scale);
    return std::array{chordMiddle - halfChord, chordMiddle + halfChord};
}

}  // namespace Kelvra
