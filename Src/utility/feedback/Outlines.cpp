/*
 * Builds wire outlines from corner points and sends them line by line to the host's feedback
 * drawer. Boxes are given by one corner and its neighbours, from which the other corners are
 * computed; segments and fittings become rings of four points, one ring for each port. The ring
 * functions pick edges by index alone, so they depend on the point order that AppendRing lays
 * down.
 */
#include "utility/feedback/Outlines.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/core/Exceptions.h"
#include "host/services/FeedbackService.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Utility {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using Topology::ConstPortRef;
using Topology::PortAxes;

namespace {

constexpr std::size_t RingSize = 4;

BasicPoint FourthCorner(const ParallelogramCorners& corners)
{
    // The corner opposite the first: (0, 0), (4, 0), (0, 3) gives (4, 3).
    return corners[1] + (corners[2] - corners[0]);
}

void AppendRing(std::vector<BasicPoint>& points, const Topology::Port& port, const Vector3& widthDirection,
                const Vector3& heightDirection)
{
    const BasicPoint centre = port.GetPosition();
    const Vector3 w = widthDirection * (port.GetWidth() / 2.0);
    const Vector3 h = heightDirection * (port.GetHeight() / 2.0);
    // Points 0 and 1 lie on the width side, 0 and 3 on the height side, and neighbours in the list
    // share an edge.
    points.insert(points.end(), {centre + w + h, centre + w - h, centre - w - h, centre - w + h});
}

/// From the root port's direction towards its width direction, in [0, 2 pi].
double AngleAround(const PortAxes& root, const Vector3& direction)
{
    // This angle alone does not tell the two sides apart, so a direction more than a quarter turn
    // from the width direction is counted the long way round. One opposite to the width measures
    // pi / 2 and becomes 3 pi / 2.
    const double angle = root.direction.AngleTo(direction);
    return Kelvra::IsGreaterWithin(root.widthDirection.AngleTo(direction), Kelvra::HalfPi)
               ? Kelvra::TwoPi - angle
               : angle;
}

}  // namespace

FeedbackDrawer& GetFeedbackDrawer()
{
    FeedbackService* service = HostApi::GetFeedbackService();
    if (!service) throw VM::InternalErrorException("the host draws no feedback");
    return service->GetDrawer();
}

void DrawLine(FeedbackDrawer& drawer, const BasicPoint& from, const BasicPoint& to)
{
    drawer.DrawLine(ToCoord(from), ToCoord(to));
}

ParallelogramCorners MakeRectangleCorners(const BasicPoint& corner, double dx, double dy)
{
    return {corner, corner + Kelvra::UnitX * dx, corner + Kelvra::UnitY * dy};
}

BoxCorners MakeBoxCorners(const BasicPoint& corner, double dx, double dy, double dz)
{
    return {corner, corner + Kelvra::UnitX * dx, corner + Kelvra::UnitY * dy, corner + Kelvra::UnitZ * dz};
}

void DrawParallelogram(FeedbackDrawer& drawer, const ParallelogramCorners& corners)
{
    const BasicPoint fourth = FourthCorner(corners);
    DrawLine(drawer, corners[0], corners[1]);
    DrawLine(drawer, corners[1], fourth);
    DrawLine(drawer, fourth, corners[2]);
    DrawLine(drawer, corners[2], corners[0]);
}

void DrawBoxOutline(FeedbackDrawer& drawer, const ParallelogramCorners& bottom,
                    const ParallelogramCorners& top)
{
    DrawParallelogram(drawer, bottom);
    DrawParallelogram(drawer, top);
    // Uprights join equal indices, so `bottom` and `top` must list their corners in the same
    // order.
    for (std::size_t i = 0; i < bottom.size(); ++i) DrawLine(drawer, bottom[i], top[i]);
    DrawLine(drawer, FourthCorner(bottom), FourthCorner(top));
}

void DrawBoxFromCorners(FeedbackDrawer& drawer, const BoxCorners& corners)
{
    const auto& [origin, x, y, z] = corners;
    const Vector3 rise = z - origin;
    // Without this test a flat box would draw its base twice and four lines of no length.
    if (rise.IsZero())
        DrawParallelogram(drawer, {origin, x, y});
    else
        DrawBoxOutline(drawer, {origin, x, y}, {z, x + rise, y + rise});
}

void DrawBoundingRectangle(const VM::Box2& box, double height)
{
    DrawParallelogram(GetFeedbackDrawer(),
                      MakeRectangleCorners({box.xMin, box.yMin, height}, std::abs(box.xMax - box.xMin),
                                           std::abs(box.yMax - box.yMin)));
}

void DrawBoundingBox(const VM::Box3& box)
{
    DrawBoxFromCorners(GetFeedbackDrawer(),
                       MakeBoxCorners({box.xMin, box.yMin, box.zMin}, std::abs(box.xMax - box.xMin),
                                      std::abs(box.yMax - box.yMin), std::abs(box.zMax - box.zMin)));
}

void DrawEightPointBox(std::span<const BasicPoint> points)
{
    if (points.size() != 2 * RingSize) return;

    FeedbackDrawer& drawer = GetFeedbackDrawer();
    for (std::size_t corner = 0; corner < RingSize; ++corner) {
        const std::size_t next = (corner + 1) % RingSize;
        DrawLine(drawer, points[corner], points[next]);
        DrawLine(drawer, points[corner + RingSize], points[next + RingSize]);
        DrawLine(drawer, points[corner], points[corner + RingSize]);
    }
}

void DrawRingMesh(std::span<const BasicPoint> points)
{
    const std::size_t count = points.size();
    if (count % RingSize != 0) return;

    FeedbackDrawer& drawer = GetFeedbackDrawer();
    for (std::size_t base = 0; base < count; base += RingSize) {
        const auto ring = points.subspan(base, RingSize);
        // The rings before and after wrap round the list. `count` is added before the subtraction
        // to keep the unsigned value from going below zero: with 12 points, base 0 has its next
        // ring at 4 and its previous one at 8.
        const auto next = points.subspan((base + RingSize) % count, RingSize);
        const auto previous = points.subspan((base + count - RingSize) % count, RingSize);
        // Six lines for each ring: its four sides, a link on the height side to the next ring, and
        // one on the side opposite to the previous ring. Three rings give 18 lines.
        for (const BasicPoint& end : {ring[1], ring[3], next[3]}) DrawLine(drawer, ring[0], end);
        for (const BasicPoint& end : {ring[1], ring[3], previous[1]}) DrawLine(drawer, ring[2], end);
    }
}

void DrawPortToPortOutline(const ConstPortRef& a, const ConstPortRef& b)
{
    if (!a || !b) return;

    const PortAxes first = a->GetDirections();
    const PortAxes second = b->GetDirections();
    std::vector<BasicPoint> points;
    points.reserve(2 * RingSize);
    AppendRing(points, *a, first.widthDirection, first.GetHeightDirection());
    // The two ports face away from each other, so their width directions are opposed.
    AppendRing(points, *b, -second.widthDirection, second.GetHeightDirection());
    // With the second width turned round, point i is the same corner in both rings, and the links
    // do not cross.
    DrawEightPointBox(points);
}

void DrawSegmentFeedback(const ObjectModel::ConstMEPObjectRef& segment)
{
    if (segment) DrawPortToPortOutline(segment->GetConstPort(0), segment->GetConstPort(1));
}

void DrawJunctionFeedback(const ObjectModel::ConstMEPObjectRef& fitting)
{
    std::vector<ConstPortRef> ports = ObjectModel::MEPObject::GetConstPortsOf(fitting);
    if (ports.empty()) return;

    const PortAxes root = ports.front()->GetDirections();
    // The mesh joins each ring to the next, so the ports must follow one another round the
    // fitting. The root stays first; a tee's branch towards the root's width sorts at pi / 2,
    // before the opposite port at pi, and a branch on the other side at 3 pi / 2, after it.
    std::ranges::stable_sort(ports.begin() + 1, ports.end(), {}, [&](const ConstPortRef& port) {
        return AngleAround(root, port->GetDirection());
    });

    std::vector<BasicPoint> points;
    points.reserve(ports.size() * RingSize);
    for (const ConstPortRef& port : ports) {
        PortAxes axes = port->GetDirections();
        // The links join height side to height side, so the rings have to agree with the root on
        // which way that is. The height is asked for again after the width is turned.
        if (!axes.GetHeightDirection().IsCodirectional(root.GetHeightDirection()))
            axes.widthDirection = -axes.widthDirection;
        AppendRing(points, *port, axes.widthDirection, axes.GetHeightDirection());
    }
    DrawRingMesh(points);
}

}  // namespace Utility
