#include "routing/actions/FlexibleCurve.h"

#include "geometry/CubicSpline.h"
#include "objectmodel/segments/FlexibleSegment.h"

namespace Routing {
namespace {

/// Only the directions at the ends are wanted, so a coarse polyline will do: one within about 10 cm of the
/// curve.
constexpr double CurvePrecision = 10.0;

}  // namespace

Topology::PortAxes GetFacingAxes(const Topology::ConstPortRef& port)
{
    return {-port->GetDirection(), port->GetWidthDirection()};
}

CurveEnds ComputeCurveEnds(const std::vector<Kelvra::BasicPoint>& points,
                           const Topology::ConstPortRef& portToMeet)
{
    Math::CubicSpline curve;
    curve.SetPointArray(points);
    if (portToMeet) {
        const Topology::PortAxes axes = GetFacingAxes(portToMeet);
        curve.SetEndCondition(Math::CubicSpline::End::Finish, axes.direction, axes.widthDirection);
    }
    curve.Tessellate(CurvePrecision);
    CurveEnds ends{{curve.GetStartDirection(), curve.GetStartNormal()},
                   {curve.GetEndDirection(), curve.GetEndNormal()}};
    // The curve carries its normal on from the start, so it reaches the port turned by whatever the bends
    // on the way gave it: an end that meets a port faces it, width to width.
    if (portToMeet) ends.end = GetFacingAxes(portToMeet);
    return ends;
}

void AlignFlexibleEnd(const Topology::PortRef& end, const Topology::ConstPortRef& rigidPort,
                      bool keepOtherEnd)
{
    const auto duct = ObjectModel::FlexibleSegment::CastFrom(end->GetModifiableOwner());
    duct->SetProgramFlag();
    end->SetDirections(GetFacingAxes(rigidPort));

    const Topology::PortRef otherEnd = duct->GetOtherEndPort(end);
    if (!keepOtherEnd && !otherEnd->IsConnected())
        otherEnd->SetDirections(ComputeCurveEnds(duct->GetControlPointsEndingAt(end), rigidPort).start);
    duct->Regenerate();
}

}  // namespace Routing
