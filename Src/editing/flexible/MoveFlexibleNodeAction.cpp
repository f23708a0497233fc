/*
 * Drags one control point of a flexible duct and writes the changed course back to the model.
 * IsApplicable runs first: it stores the duct's points, the index of the dragged one and the axes
 * of connected ends in initialPath, without which Execute aborts. Execute builds a
 * FlexNodeEditState from it, and the filters and the drawer share that state during the drag. The
 * duct is written after the target has been accepted, inside an undo scope. Derived actions choose
 * another point through PrepareVertices and decide about unusual targets in HandleSpecialTarget.
 */
#include "editing/flexible/MoveFlexibleNodeAction.h"

#include "editing/NodeDrag.h"
#include "editing/flexible/FlexEditCorrectionFilter.h"
#include "editing/flexible/MoveFlexDrawer.h"
#include "editing/flexible/MoveFlexFilter.h"
#include "geometry/CubicSpline.h"
#include "geometry/Tolerance.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "utility/DatabaseContext.h"
#include "utility/UndoScope.h"
#include "utility/input/FilterStack.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SectionFrame.h"
#include "utility/sets/MEPObjectSet.h"
#include "utility/sets/MemberOperations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Editing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using Topology::PortAxes;

namespace {

/// The curve is laid out to within about 1 cm, and the width direction at its far end is carried along those
/// points.
constexpr double CurvePrecision = 100.0;

/// A tilted section turned to the level or upright width direction across its axis that lies nearest to its
/// width direction: a section that is not round may not be tilted. One that is not tilted stays as it is.
PortAxes Untilted(const PortAxes& axes)
{
    // A zero z in either direction means that the section already stands level or upright. A
    // vertical axis also ends here, because both directions are then horizontal.
    if (Kelvra::IsZeroWithin(axes.widthDirection.z) || Kelvra::IsZeroWithin(axes.GetHeightDirection().z))
        return axes;
    const Vector3 level = Utility::GetWidthDirection(axes.direction);
    const Vector3 upright = axes.direction.Cross(level);
    // With the axis along (1, 0, 0) and the width direction (0, 0.8, 0.6), the level direction
    // scores 0.8 and the upright one 0.6, so level wins. A tie goes to level too.
    const Vector3 nearer =
        std::abs(level.Dot(axes.widthDirection)) >= std::abs(upright.Dot(axes.widthDirection)) ? level
                                                                                               : upright;
    // The candidate may point either way, so its sign is matched to the old width direction.
    // Otherwise the section could be turned by half a turn instead of merely being straightened:
    // (0, -0.8, 0.6) has to become (0, -1, 0).
    return {axes.direction, nearer.Dot(axes.widthDirection) < 0.0 ? -nearer : nearer};
}

/// A free end points along the curve, its section turned with it, and kept from tilting unless it is round.
std::array<PortAxes, 2> CompleteEndAxes(const FlexPath& path, bool isRound)
{
    const auto& [start, end] = path.endAxes;
    // With both ends given there is nothing to derive, and no curve is built.
    if (start && end) return {*start, *end};

    Math::CubicSpline curve;
    curve.SetPointArray(path.points);
    // A given end shapes the whole curve, and with it the direction found at the free end, so it
    // has to be set before the curve is tessellated. The normals are read after that.
    if (start) curve.SetEndCondition(Math::CubicSpline::End::Start, start->direction, start->widthDirection);
    if (end) curve.SetEndCondition(Math::CubicSpline::End::Finish, end->direction, end->widthDirection);
    curve.Tessellate(CurvePrecision);
    const auto alongCurve = [&](const Vector3& direction, const Vector3& normal) {
        const PortAxes axes{direction, normal};
        return isRound ? axes : Untilted(axes);
    };
    // Given axes win over those of the curve. The argument of value_or is evaluated in either
    // case, so the curve must be ready even for an end whose axes are given.
    return {start.value_or(alongCurve(curve.GetStartDirection(), curve.GetStartNormal())),
            end.value_or(alongCurve(curve.GetEndDirection(), curve.GetEndNormal()))};
}

/// The nearest control point on one side of the dragged one that is not straight above or below it.
std::optional<BasicPoint> FindOffVerticalVertex(const FlexPath& path, int step)
{
    // The step is both the first offset and the increment, so -1 visits the neighbours at -1, -2
    // and so on. The search ends without a result once there is no point left on that side.
    for (int steps = step;; steps += step) {
        const std::optional<BasicPoint> point = path.GetPointBeside(steps);
        if (!point || !Kelvra::IsVerticalPair(*point, path.points[path.editedIndex])) return point;
    }
}

/// Zero where the duct runs straight up or down.
Vector3 GetPlanDirectionAtEditedPoint(const FlexPath& path)
{
    const std::optional<BasicPoint> before = FindOffVerticalVertex(path, -1);
    const std::optional<BasicPoint> after = FindOffVerticalVertex(path, 1);
    // An inner point needs an off-vertical point on both sides, otherwise the result is zero. The
    // first and last points have one side, and that side alone decides. With the edited point at
    // (100, 0, 0) and the next one at (300, 0, 50), the difference is (-200, 0, -50), which in
    // plan runs along the x axis.
    std::optional<BasicPoint> other = before ? after : std::nullopt;
    if (path.editedIndex == 0) other = after;
    if (path.editedIndex + 1 == path.points.size()) other = before;
    return other ? (path.points[path.editedIndex] - *other).InPlan() : Vector3();
}

}  // namespace

std::vector<std::size_t> FindVertexIndices(const std::vector<BasicPoint>& points, const BasicPoint& point,
                                           bool in3D)
{
    // The indices come out in ascending order. In plan, several points of a vertical stretch can
    // match the same click, so callers must expect more than one, or none.
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (in3D ? point.IsCoincident(points[i]) : point.IsCoincidentInPlan(points[i])) indices.push_back(i);
    }
    return indices;
}

MoveFlexibleNodeAction::MoveFlexibleNodeAction(const NeigData& pick, const BasicPoint& clickPoint)
    : EditActionBase(pick, clickPoint),
      duct(ObjectModel::FlexibleSegment::CastFrom(GetPickedObject())),
      in3D(Utility::Is3DDatabase())
{
}

bool MoveFlexibleNodeAction::IsApplicable(bool wholeElement)
{
    // Cleared before any test, so that a refused pick cannot leave Execute with the path of an
    // earlier one.
    initialPath.reset();
    if (wholeElement || !duct || !duct->HasEndPorts()) return false;

    FlexPath path;
    path.points = duct->GetControlPoints();
    // PrepareVertices may add a point to the vector, so the index that it returns refers to
    // path.points as it stands after the call.
    const std::optional<std::size_t> index =
        path.points.size() < 2 ? std::nullopt : PrepareVertices(path.points);
    if (!index) return false;

    path.editedIndex = *index;
    // Recorded axes mark an end as fixed: CompleteEndAxes hands them back unchanged. A free end
    // stays empty and takes its axes from the new curve.
    for (const int end : {0, 1}) {
        if (const ConstPortRef port = duct->GetConstPort(end); port->IsConnected())
            path.endAxes[end] = port->GetDirections();
    }
    // The click moves onto the control point itself, because the drag starts there and
    // AcceptTarget recognises an unmoved point by comparing the target with it.
    clickPoint = path.GetEditedPoint();
    initialPath = std::move(path);
    return true;
}

std::optional<std::size_t> MoveFlexibleNodeAction::PrepareVertices(std::vector<BasicPoint>& points)
{
    const std::optional<std::size_t> index = GetClickedVertexIndex(points);
    // GetEndPortAt answers a port for the first and the last point, so this test lets inner points
    // through and refuses the ends.
    return index && !GetEndPortAt(*index, points.size()) ? index : std::nullopt;
}

std::optional<std::size_t>
MoveFlexibleNodeAction::GetClickedVertexIndex(const std::vector<BasicPoint>& points) const
{
    if (!IsHotspotPicked()) return std::nullopt;

    const std::vector<std::size_t> indices = FindVertexIndices(points, clickPoint, in3D);
    if (indices.size() == 1) return indices.front();
    // The hotspot number counts from one. If points 2 and 3 coincide and hotspot 4 was picked,
    // index 3 is chosen. A number of zero wraps to a huge index that matches nothing, and an empty
    // list likewise gives no result.
    const auto picked = std::ranges::find(indices, static_cast<std::size_t>(pick.GetInIndex() - 1));
    return picked != indices.end() ? std::optional(*picked) : std::nullopt;
}

ConstPortRef MoveFlexibleNodeAction::GetEndPortAt(std::size_t index, std::size_t count) const
{
    if (index == 0) return duct->GetConstPort(0);
    return index + 1 == count ? duct->GetConstPort(1) : nullptr;
}

ErrorCode MoveFlexibleNodeAction::Execute()
{
    if (!initialPath) return ErrAborted;

    FlexNodeEditState state(*initialPath, GetEndPortAt(initialPath->editedIndex, initialPath->points.size()));
    const std::optional<BasicPoint> target = InputNodePosition(state);
    // Cancelling and refusing both return before the undo scope opens, so the duct has not been
    // written by then.
    if (!target || !AcceptTarget(state.path, *target)) return ErrAborted;

    Utility::UndoScope undo(GetUndoName());
    undo.SwitchDatabase();
    // The duct is written between SwitchDatabase and RestoreDatabase, and connection data and
    // elevations are updated from the set that WriteDuct returns, thus after the joints have
    // changed.
    Utility::MEPObjectSet modified = WriteDuct(state);
    modified.UpdateConnectionDataOfAll(/*force=*/true);
    modified.UpdateElevationOfAll();
    modified.NotifyHostOfAll();
    undo.RestoreDatabase();
    modified.SelectElements();
    undo.Commit();
    return NoError;
}

std::optional<BasicPoint> MoveFlexibleNodeAction::InputNodePosition(FlexNodeEditState& state) const
{
    // The filter keeps references to the prompt and to the state, so both have to outlive the
    // filter list. The prompt is therefore declared before it.
    UI::StatusBarPrompt prompt(UI::PromptMode::Editing);
    prompt.SetPrompt(GetPrompt());
    prompt.ShowMessage();

    Utility::FilterList filters;
    AddNodeDragFilters(filters, prompt, clickPoint, IsElevate());
    filters.Emplace<FlexEditCorrectionFilter>(state);
    filters.Emplace<MoveFlexFilter>(state, prompt, in3D);

    MoveFlexDrawer drawer(state, duct->GetWidth());
    return NodeDrag{clickPoint, GetInputPlaneNormal(), drawer, filters, IsElevate()}.Run();
}

/// Level for a move; upright and across the duct for an elevation.
Vector3 MoveFlexibleNodeAction::GetInputPlaneNormal() const
{
    if (!IsElevate()) return Kelvra::UnitZ;

    // Taken from the path before the drag, so the input plane does not turn while the point moves.
    // A duct that runs straight up has no plan direction, and UnitX then still gives an upright
    // plane.
    const Vector3 along = GetPlanDirectionAtEditedPoint(*initialPath);
    return along.IsZero() ? Kelvra::UnitX : along;
}

bool MoveFlexibleNodeAction::AcceptTarget(FlexPath& path, const BasicPoint& target) const
{
    // The start is tested first, so an unmoved point counts as such even if it lies on a
    // neighbour. The neighbour test looks at the edited point in the path, where the drag has left
    // it, and is skipped when another duct is to be merged.
    if (target.IsCoincident(clickPoint)) return HandleSpecialTarget(SpecialTarget::Start, path);
    if (!path.ductToMerge && path.FindNeighbourAt(path.GetEditedPoint(), in3D, Kelvra::Tolerance))
        return HandleSpecialTarget(SpecialTarget::Neighbour, path);
    return true;
}

bool MoveFlexibleNodeAction::HandleSpecialTarget(SpecialTarget kind, FlexPath& path) const
{
    // A point dropped where it started changes nothing, so the edit aborts. Dropped on a neighbour
    // it would double that point, so it is taken out and the edit goes on with one point fewer.
    if (kind == SpecialTarget::Start) return false;
    path.RemoveEditedPoint();
    return true;
}

/// Answers the objects that it changed.
Utility::MEPObjectSet MoveFlexibleNodeAction::WriteDuct(const FlexNodeEditState& state) const
{
    const FlexPath& path = state.path;
    const std::array<PortAxes, 2> endAxes =
        CompleteEndAxes(path, duct->GetConstPort(0)->GetShape() == Topology::Shape::Circle);
    const auto edited = Ledra::ConstCast(duct);
    edited->SetLocation(path.points.front());
    edited->ResetOrientation();
    edited->SetPositionFrame({});
    edited->SetProgramFlag();
    edited->SetControlPoints(path.points);
    // Both ends get complete axes, whether recorded or derived, before Regenerate, which thus
    // finds the new points and the new directions together.
    for (const int end : {0, 1}) edited->GetPort(end)->SetDirections(endAxes[end]);
    edited->Regenerate();

    Utility::MEPObjectSet modified;
    modified.Add(edited);
    // Passing a null partner breaks a joint. The merged duct lets go of its partners before it is
    // deleted, and before the target port is joined to the edited end.
    if (const MEPObjectRef merged = Ledra::ConstCast(path.ductToMerge)) {
        for (const PortRef& port : merged->GetPorts())
            Utility::ReconnectPortsToEachOther(&modified, port, nullptr);
        Utility::DeleteMEPElement(merged);
    }
    if (path.targetPort) {
        Utility::ReconnectPortsToEachOther(&modified, Ledra::ConstCast(path.targetPort),
                                           Ledra::ConstCast(state.editedEndPort));
    }
    return modified;
}

}  // namespace Editing
