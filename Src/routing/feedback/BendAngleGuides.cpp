/*
 * Offers the standard bend angles at the end of a level route, as plan angles in a list shared by
 * all guides objects and as guide lines shown through the host. SetRouteEnd rewrites the list and
 * ShowAtPort the lines; both clear the old content before they ask IsApplicable, so a route that
 * is not level leaves nothing stale behind. RouteEndAngleGuides feeds the list from the anchor
 * line of the last segment. The destructor clears both, since the list and the host's lines would
 * outlive the object.
 */
#include "routing/feedback/BendAngleGuides.h"

#include "geometry/HostCoords.h"
#include "geometry/Rotations.h"
#include "geometry/Tolerance.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "routing/CurrentRoutingData.h"
#include "routing/feedback/ProbeBend.h"
#include "routing/path/RouteSegments.h"
#include "ui/preferences/MEPPreferences.h"

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

namespace {

/// In metres.
constexpr double GuideLength = 50.0;
/// A route end whose unit direction has a z smaller than this in size counts as level.
constexpr double LevelTolerance = 1e-9;

std::vector<double> routingValues;

Vector3 TurnInPlan(const Vector3& direction, double angle)
{
    return Kelvra::AxisRotation(Kelvra::Axis::Z, angle).Apply(direction);
}

}  // namespace

const std::vector<double>& GetRoutingValueList()
{
    return routingValues;
}

double GuidePlanAngle(const Vector3& direction, double angle)
{
    const Vector3 turned = TurnInPlan(direction, angle);
    // AngleTo gives no sign, so the y of the turned vector supplies it: a direction along x turned
    // by -pi/2 becomes (0, -1), and the result is -pi/2.
    const double fromXAxis = turned.AngleTo(Kelvra::UnitX);
    return turned.y < 0.0 ? -fromXAxis : fromXAxis;
}

BendAngleGuides::BendAngleGuides(const CurrentRoutingData& routingData)
    : routingData(routingData), bendAngles(UI::MEPPreferences::Instance().bendAngles)
{
}

BendAngleGuides::~BendAngleGuides()
{
    Erase();
    routingValues.clear();
}

bool BendAngleGuides::IsApplicable(const BasicPoint& point, const Vector3& direction) const
{
    const ConstructionMethod method = routingData.GetConstructionMethod();
    // A constant slope keeps the route level only when that slope is zero.
    const bool staysLevel =
        method == ConstructionMethod::ConstantElevation ||
        (method == ConstructionMethod::ConstantSlope && Kelvra::IsZeroWithin(routingData.GetSlope()));
    return staysLevel && Kelvra::IsZeroWithin(direction.z, LevelTolerance) &&
           Kelvra::IsEqualWithin(point.z, routingData.GetElevation());
}

void BendAngleGuides::SetRouteEnd(const BasicPoint& point, const Vector3& direction)
{
    routingValues.clear();
    if (!IsApplicable(point, direction)) return;

    // Two bend angles a and b give five entries: turns by a, -a, b and -b, then straight on.
    for (double angle : bendAngles) {
        routingValues.push_back(GuidePlanAngle(direction, angle));
        routingValues.push_back(GuidePlanAngle(direction, -angle));
    }
    routingValues.push_back(GuidePlanAngle(direction, 0.0));
}

void BendAngleGuides::ShowAtPort(const BasicPoint& position, const Vector3& direction)
{
    Erase();
    if (!IsApplicable(position, direction)) return;

    const Vector3 ahead = direction.Normalized();
    const std::vector<BendLegs> legs = ComputeBendLegs(routingData, bendAngles);
    for (std::size_t bend = 0; bend < legs.size(); ++bend) {
        // At a port in the origin facing x, legs of 0.3 and a right angle put the corner at (0.3,
        // 0) and start the left line at (0.3, 0.3).
        const BasicPoint corner = position + ahead * legs[bend].inlet;
        AddLine(corner, ahead, bendAngles[bend], legs[bend].outlet);
        AddLine(corner, ahead, -bendAngles[bend], legs[bend].outlet);
    }
    AddLine(position, ahead, /*angle=*/0.0, /*gap=*/0.0);
}

void BendAngleGuides::Erase()
{
    // The host gets the same end points as when the line was shown, which is why they are stored.
    for (const Kelvra::BasicLine& line : lines)
        HostApi::Services().RemoveGuideLine(ToCoord(line.GetStart()), ToCoord(line.GetEnd()));
    lines.clear();
}

void BendAngleGuides::AddLine(const BasicPoint& origin, const Vector3& direction, double angle, double gap)
{
    const Vector3 turned = TurnInPlan(direction, angle);
    const Kelvra::BasicLine& line =
        lines.emplace_back(origin + turned * gap, origin + turned * (gap + GuideLength));
    HostApi::Services().ShowGuideLine(ToCoord(line.GetStart()), ToCoord(line.GetEnd()));
}

void RouteEndAngleGuides::Update()
{
    if (!routeSegments.HasSegments()) return;

    const Kelvra::BasicLine line = routeSegments.LastSegment()->NewAnchorLine(routingData.GetAlignment());
    guides.SetRouteEnd(line.GetEnd(), line.GetDirection());
}

}  // namespace Routing
