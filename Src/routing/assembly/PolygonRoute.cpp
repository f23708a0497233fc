/*
 * Turns a drawn polygon into straights and bends at the current elevation and section. The
 * vertices are reduced to ends and corners and moved from the drawn reference line to the centre
 * line. A bend is then made at each corner, before any straight, because the ports of the bends
 * settle where the sides between them begin and end. Straights gather in `created` as they are
 * laid, and Route hands that list over and leaves it empty for the next polygon.
 */
#include "routing/assembly/PolygonRoute.h"

#include "geometry/HostCoords.h"
#include "geometry/InfiniteLine.h"
#include "host/services/HostServices.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/ExtrudeOnPath.h"
#include "routing/assembly/RouteGeometry.h"
#include "routing/assembly/SectionParams.h"
#include "routing/assembly/TrialElement.h"
#include "topology/Port.h"
#include "utility/ports/SectionFrame.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::InfiniteLine;
using Kelvra::Vector3;
using Utility::MEPObjectRef;
using Utility::PortRef;

namespace {

enum class Turn { None, Corner, Back };

// Compares headings only, not lengths. From (0,0) over (5,0), a next point (9,0) gives None, (2,0)
// gives Back and (5,4) gives Corner.
Turn ClassifyTurn(const BasicPoint& previous, const BasicPoint& vertex, const BasicPoint& next)
{
    const Vector3 incoming = vertex - previous;
    if (incoming.IsCodirectional(vertex - next)) return Turn::Back;
    return incoming.IsCodirectional(next - vertex) ? Turn::None : Turn::Corner;
}

// Needs at least one point. A closed list holds its first corner twice, at the front and at the
// back.
bool IsClosed(const std::vector<BasicPoint>& points)
{
    return points.front().IsCoincident(points.back());
}

Vector3 RightOf(const BasicPoint& from, const BasicPoint& to)
{
    return Utility::GetWidthDirection(to - from);
}

/// From the corner to where the two sides meet once each is moved a metre to the right.
Vector3 GetMiter(const BasicPoint& previous, const BasicPoint& corner, const BasicPoint& next)
{
    // Heading along +X and then +Y, the moved sides meet at (1,-1) from the corner, a vector of
    // length 1.41. Where the moved sides do not meet, the offset of the incoming side serves
    // alone.
    const Vector3 right = RightOf(previous, corner);
    const auto incoming = InfiniteLine::InfiniteLineAlong(corner + right, corner - previous);
    const auto outgoing = InfiniteLine::InfiniteLineAlong(corner + RightOf(corner, next), next - corner);
    const std::optional<BasicPoint> meeting = incoming.Intersect(outgoing);
    return meeting ? *meeting - corner : right;
}

}  // namespace

// The initialisers of `straightParams` and `elevation` read `routingData`, so it must stay
// declared before them in the class.
PolygonRoute::PolygonRoute()
    : routingData(CurrentRoutingData::Instance()),
      straightParams(MakeStraightParams(routingData, routingData.GetSection())),
      elevation(routingData.GetElevation())
{
    // A trial straight is made just to read its end connector length, below which CreateStraights
    // lays nothing.
    const TrialElement<ObjectModel::RigidSegment> straight(
        Utility::CreateDefaultRigidSegment(Utility::GetDomainSubtypeTable(routingData.GetDomain())));
    if (straight) minimumStraightLength = straight->GetEndConnectorLength(/*includeMaleEnds=*/false);
}

std::vector<MEPObjectRef> PolygonRoute::Route(const PolygonDetails& polygon)
{
    const std::optional<Points> drawn = CollectPoints(polygon);
    if (!drawn) return {};

    const Points points = ToCentreLine(*drawn);
    if (points.size() == 2) {
        CreateStraightBetween(points.front(), points.back());
        return std::exchange(created, {});
    }

    const Objects bends = CreateBends(points);
    // One missing bend gives up the whole route. The bends are not in `created` yet and no
    // straight has been laid, so deleting the bends undoes everything.
    if (!std::ranges::all_of(bends, [](const MEPObjectRef& bend) { return static_cast<bool>(bend); })) {
        std::ranges::for_each(bends, &ObjectModel::MEPObject::DeleteElement);
        return {};
    }
    JoinBends(bends, points);
    // The bends are updated only now, when their ports have been joined, and follow the straights
    // in the result.
    for (const MEPObjectRef& bend : bends) {
        bend->UpdateConnectedConnectionData();
        created.push_back(bend);
    }
    return std::exchange(created, {});
}

/// The ends and the corners; a closed polygon starts and ends at a corner. Nothing when there is no run.
std::optional<PolygonRoute::Points> PolygonRoute::CollectPoints(const PolygonDetails& polygon) const
{
    const auto count = static_cast<std::size_t>(polygon.GetVertexCount());
    if (count < 2) return std::nullopt;
    // Vertices are numbered from 1 up to and including the count, so entry 0 is not read.
    const auto vertex = [&](std::size_t number) {
        return Kelvra::ToPoint(polygon.vertices[number], elevation);
    };

    Points points{vertex(1)};
    // Vertices on a straight run are dropped: (0,0), (5,0), (9,0), (9,4) becomes (0,0), (9,0),
    // (9,4). A run that doubles back on itself rejects the polygon.
    for (std::size_t number = 2; number < count; ++number) {
        const Turn turn = ClassifyTurn(vertex(number - 1), vertex(number), vertex(number + 1));
        if (turn == Turn::Back) return std::nullopt;
        if (turn == Turn::Corner) points.push_back(vertex(number));
    }
    points.push_back(vertex(count));
    if (!IsClosed(points)) return points;

    const Turn closing = ClassifyTurn(points[points.size() - 2], points[0], points[1]);
    if (closing == Turn::Back) return std::nullopt;
    // The drawing began in the middle of a side, so its start is no corner. S, A, B, C, D, S
    // becomes A, B, C, D, A, and the side through S is laid as one.
    if (closing == Turn::None) {
        points.back() = points[1];
        points.erase(points.begin());
    }
    return points;
}

PolygonRoute::Points PolygonRoute::ToCentreLine(const Points& drawn) const
{
    const std::size_t last = drawn.size() - 1;
    const bool closed = IsClosed(drawn);
    // On a closed polygon the first and last points share the miter across the seam, so they still
    // coincide after the move and IsClosed holds for the centre line too. Open ends move square to
    // their side.
    const Vector3 firstSide =
        closed ? GetMiter(drawn[last - 1], drawn[0], drawn[1]) : RightOf(drawn[0], drawn[1]);
    const Vector3 lastSide = closed ? firstSide : RightOf(drawn[last - 1], drawn[last]);

    Points centres{CentreFromReferencePoint(firstSide, drawn[0])};
    for (std::size_t index = 1; index < last; ++index)
        centres.push_back(CentreFromReferencePoint(GetMiter(drawn[index - 1], drawn[index], drawn[index + 1]),
                                                   drawn[index]));
    centres.push_back(CentreFromReferencePoint(lastSide, drawn[last]));
    return centres;
}

/// `side` points to the right, and is longer than 1 at a corner.
BasicPoint PolygonRoute::CentreFromReferencePoint(const Vector3& side, const BasicPoint& point) const
{
    const BasicPoint anchor = LocalSectionAnchors(routingData.GetSection())
                                  .at(static_cast<std::size_t>(routingData.GetAlignment()));
    // The longer side vector at a corner keeps the centre line equally far from both sides. With
    // an anchor of y 20 and z 10 and a side of (1,-1), the centre lies at (20,-20) from the corner
    // and 10 lower.
    return point + side * anchor.y - Kelvra::UnitZ * anchor.z;
}

// Entries can be null, which Route checks for. On a closed route bend i sits at point i, on an
// open one at point i + 1, as the ends get no bend.
PolygonRoute::Objects PolygonRoute::CreateBends(const Points& points) const
{
    const std::size_t last = points.size() - 1;
    Objects bends;
    if (IsClosed(points)) bends.push_back(CreateCornerBend(points[last - 1], points[0], points[1]));
    for (std::size_t index = 1; index < last; ++index)
        bends.push_back(CreateCornerBend(points[index - 1], points[index], points[index + 1]));
    return bends;
}

MEPObjectRef PolygonRoute::CreateCornerBend(const BasicPoint& previous, const BasicPoint& corner,
                                            const BasicPoint& next) const
{
    Utility::BendParams params = MakeBendParams(routingData, routingData.GetSection());
    params.direction = (corner - previous).Normalized();
    params.widthDirection = GetDirectionInPlane(previous, params.direction, next);
    // The angle is the change of heading: 0 would be straight on, and +X followed by +Y gives a
    // quarter turn.
    params.bendAngle = params.direction.AngleTo((next - corner).Normalized());
    const Ledra::Ref<ObjectModel::Bend> bend = CreateBendAtCorner(routingData.GetDomain(), params, corner);
    if (bend) KeepAlongHairTurnedLegs(*bend, {previous, corner}, {corner, next}, corner);

    // The legs of a bend that nearly turns back grow without bound, and would reach far past the drawing. A
    // bend that reaches past one of its sides only leaves that side open.
    if (bend && Kelvra::IsGreaterWithin(bend->GetLegLength(0), corner.DistanceTo(previous)) &&
        Kelvra::IsGreaterWithin(bend->GetLegLength(1), corner.DistanceTo(next))) {
        // The caller sees only null from here on, so the bend has to be deleted at this point.
        ObjectModel::MEPObject::DeleteElement(bend);
        return nullptr;
    }
    return bend;
}

/// A side between two bends that follows an even bend is laid against the drawing direction.
void PolygonRoute::JoinBends(const Objects& bends, const Points& points)
{
    if (IsClosed(points))
        JoinPorts(bends.back()->GetPort(1), bends.front()->GetPort(0));
    else
        JoinPortToPoint(bends.front()->GetPort(0), points.front());

    // With three bends, the straights of both inner sides start at the middle one: back to bend 0
    // and on to bend 2. A straight takes its width direction from the port it starts at.
    for (std::size_t index = 0; index + 1 < bends.size(); ++index) {
        const PortRef outlet = bends[index]->GetPort(1);
        const PortRef inlet = bends[index + 1]->GetPort(0);
        if (index % 2 == 0)
            JoinPorts(inlet, outlet);
        else
            JoinPorts(outlet, inlet);
    }

    if (!IsClosed(points)) JoinPortToPoint(bends.back()->GetPort(1), points.back());
}

// Bends that touch are connected directly. Otherwise `from` is connected by JoinPortToPoint, and
// only the far end remains to be done here. If no straight can be laid, both ports stay open.
void PolygonRoute::JoinPorts(const PortRef& from, const PortRef& to)
{
    if (from->GetPosition().IsCoincident(to->GetPosition())) {
        from->ConnectTo(to);
        return;
    }
    const Objects straights = JoinPortToPoint(from, to->GetPosition());
    if (straights.empty()) return;
    to->ConnectTo(straights.back()->GetPort(1));
    straights.back()->UpdateConnectedConnectionData();
}

// Connects just the near end of the run. An empty result means that the port was left open,
// because the point is off its axis or too close.
PolygonRoute::Objects PolygonRoute::JoinPortToPoint(const PortRef& port, const BasicPoint& point)
{
    // Compared as a direction, so that a long side may lean off the port by no more than a short one.
    if (!(point - port->GetPosition()).Normalized().IsCodirectional(port->GetDirection())) return {};
    const Objects straights =
        CreateStraights(port->GetPosition(), point, port->GetDirection(), port->GetWidthDirection());
    if (straights.empty()) return {};
    port->ConnectTo(straights.front()->GetPort(0));
    straights.front()->UpdateConnectedConnectionData();
    return straights;
}

void PolygonRoute::CreateStraightBetween(const BasicPoint& from, const BasicPoint& to)
{
    CreateStraights(from, to, (to - from).Normalized(), RightOf(from, to));
}

PolygonRoute::Objects PolygonRoute::CreateStraights(const BasicPoint& from, const BasicPoint& to,
                                                    const Vector3& direction, const Vector3& widthDirection)
{
    // A side shorter than the connectors of a straight is left open, while one of exactly that
    // length is still laid.
    if (Kelvra::IsLessWithin(from.DistanceTo(to), minimumStraightLength)) return {};
    straightParams.direction = direction;
    straightParams.widthDirection = widthDirection;
    // The run may come back in several pieces that are already joined to each other: 2500 with a
    // limit of 1000 and a minimum of 100 gives 1000, 1000 and 500. Callers therefore connect the
    // front piece and the back piece separately.
    const Objects straights = ExtrudeOnPath(from, to, straightParams);
    created.insert(created.end(), straights.begin(), straights.end());
    return straights;
}

}  // namespace Routing
