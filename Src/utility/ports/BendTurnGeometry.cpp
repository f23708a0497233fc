#include "utility/ports/BendTurnGeometry.h"

#include "geometry/BasicCircle.h"
#include "geometry/Transformation.h"
#include "objectmodel/fittings/Bend.h"
#include "topology/PipeConnector.h"

namespace Utility {
namespace {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

struct Arc {
    double radius = -1.0;  // that of a bend of unknown style
    double throat = 0.0;   // the straight piece between the port and the arc
};

double GetSocketLength(const ConstPortRef& port)
{
    const auto pipePort = Topology::PipeConnector::CastFrom(port);
    const bool hasSocket =
        pipePort && pipePort->GetConnectionType().GetClass() != Topology::ConnectionClass::Plain;
    return hasSocket ? pipePort->GetConnectorWidth() : 0.0;
}

Arc GetArcAt(const ConstPortRef& port)
{
    const auto bend = ObjectModel::Bend::CastFrom(Topology::Port::GetOwnerOf(port));
    if (!bend) return {};
    switch (bend->GetBendStyleId()) {
    case ObjectModel::BendStyle::Radius: return {bend->GetBendRadius(), GetSocketLength(port)};
    case ObjectModel::BendStyle::Throat:
        return {port->GetWidth() / 2.0,
                port->GetIndex() == 0 ? bend->GetThroatLength1() : bend->GetThroatLength2()};
    default: return {};
    }
}

}  // namespace

BendTurnGeometry::BendTurnGeometry(const BasicPoint& legEnd, const Vector3& direction,
                                   const BasicPoint& targetPoint, const ConstPortRef& bendPort)
    : legPoint(legEnd), legDirection(direction.Normalized()), target(targetPoint), port(bendPort)
{
}

double BendTurnGeometry::ComputeTurnAngle() const
{
    const Vector3 toTarget = (target - legPoint).Normalized();
    if (toTarget.IsParallel(legDirection)) return 0.0;

    // In the plane of the turn, about the arc's centre, the arc starts at (-radius, 0) heading along +y.
    const Vector3 across = legDirection.Cross(toTarget).Cross(legDirection).Normalized();
    const Arc arc = GetArcAt(port);
    const BasicPoint centre = legPoint + across * arc.radius + legDirection * arc.throat;
    const BasicPoint localTarget =
        Kelvra::Transformation::FromAxes(centre, across, legDirection).ToLocal(target);

    const auto tangentPoints = Kelvra::BasicCircle(arc.radius).GetTangentPoints(localTarget);
    if (!tangentPoints) return 0.0;
    const auto& [first, second] = *tangentPoints;
    const BasicPoint exit =
        Kelvra::IsNegativeWithin((first - localTarget).Cross(second - localTarget).z) ? second : first;
    if (Kelvra::IsNegativeWithin(exit.y)) return 0.0;

    const double angle = (-Kelvra::UnitX).AngleTo(exit.AsVector());
    return Kelvra::IsEqualWithin(angle, Kelvra::Pi) ? 0.0 : angle;
}

}  // namespace Utility
