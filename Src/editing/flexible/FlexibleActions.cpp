/*
 * Decides for three flexible duct edits which control point is dragged. Each PrepareVertices
 * answers an index into the control points, or nothing when the pick does not suit. Stretching and
 * elevating choose an existing point, while inserting first puts the click on the curve and then
 * adds a point to the list.
 */
#include "editing/flexible/FlexibleActions.h"

#include "geometry/BasicLine.h"
#include "objectmodel/segments/FlexibleSegment.h"

#include <iterator>

namespace Editing {

using Kelvra::BasicPoint;

std::optional<std::size_t> MoveFlexibleEndAction::PrepareVertices(std::vector<BasicPoint>& points)
{
    if (!IsHotspotPicked()) return std::nullopt;
    // The start is tried first, so it wins if both free ends match the click in plan.
    if (IsFreePortAtClick(duct->GetConstPort(0))) return 0;
    if (IsFreePortAtClick(duct->GetConstPort(1))) return points.size() - 1;
    return std::nullopt;
}

bool MoveFlexibleEndAction::IsFreePortAtClick(const ConstPortRef& port) const
{
    if (!port || port->IsConnected()) return false;
    return in3D ? clickPoint.IsCoincident(port->GetPosition())
                : clickPoint.IsCoincidentInPlan(port->GetPosition());
}

std::optional<std::size_t> ElevateFlexibleNodeAction::PrepareVertices(std::vector<BasicPoint>& points)
{
    const std::optional<std::size_t> index = in3D ? GetClickedVertexIndex(points) : std::nullopt;
    // An end whose port is connected is refused.
    return index && !Topology::Port::IsRefConnected(GetEndPortAt(*index, points.size())) ? index
                                                                                         : std::nullopt;
}

/// The new point follows the last control point that the curve has passed.
std::optional<std::size_t> InsertFlexibleNodeAction::PrepareVertices(Points& points)
{
    const Points curve = duct->GetFlexibleDuctPoints();
    const std::optional<std::size_t> place =
        pick.IsOnNeig() ? LocatePickedLine(curve) : LocatePickedHotspot(curve, points);
    if (!place) return std::nullopt;

    // Walks back from the located curve point to the start, itself included: a place of 4 tests 4,
    // 3, 2, 1, 0. If curve point 3 is control point 1, the new one is inserted at index 2. Nothing
    // is inserted if no passed curve point is a control point.
    for (std::size_t passed = *place + 1; passed-- > 0;) {
        const std::vector<std::size_t> matches = FindVertexIndices(points, curve[passed], /*in3D=*/true);
        if (matches.empty()) continue;

        const std::size_t index = matches.front() + 1;
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(index), clickPoint);
        return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> InsertFlexibleNodeAction::LocatePickedLine(const Points& curve)
{
    const int number = pick.GetInIndex();
    if (number < 1 || number >= std::ssize(curve)) return std::nullopt;

    if (!in3D) {
        const Kelvra::BasicLine line(curve[number - 1], curve[number]);
        if (!line.ClassifyPointInPlan(clickPoint)) return std::nullopt;
        // A click in plan has no elevation of its own on the curve, so it takes that of the line.
        line.ApplyElevationTo(clickPoint);
    }
    return number - 1;
}

std::optional<std::size_t> InsertFlexibleNodeAction::LocatePickedHotspot(const Points& curve,
                                                                         const Points& controlPoints)
{
    // A control point is already there, so a click on one inserts nothing.
    if (!IsHotspotPicked() || !FindVertexIndices(controlPoints, clickPoint, in3D).empty())
        return std::nullopt;

    const std::vector<std::size_t> matches = FindVertexIndices(curve, clickPoint, in3D);
    // In plan, several curve points can lie above each other, and the click cannot tell which is
    // meant. In 3D the first match serves.
    if (matches.empty() || (!in3D && matches.size() > 1)) return std::nullopt;
    clickPoint = curve[matches.front()];
    return matches.front();
}

/// The new point may stay where it was made, but not land on another.
bool InsertFlexibleNodeAction::HandleSpecialTarget(SpecialTarget kind, FlexPath&) const
{
    return kind == SpecialTarget::Start;
}

}  // namespace Editing
