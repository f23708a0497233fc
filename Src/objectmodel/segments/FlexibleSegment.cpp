/*
 * Keeps a flexible segment's control points and computes a spline curve from them. Points and
 * curve live as array parameters in the part's own frame, while the public point methods work in
 * world coordinates. `UpdateSymbol` reads the control points and the directions of both ports,
 * fits the spline and writes points, tangents and normals back. The placing and offset methods
 * move the segment as a whole.
 */
#include "objectmodel/segments/FlexibleSegment.h"

#include "editing/offset/OffsetTokens.h"
#include "geometry/CubicSpline.h"
#include "geometry/Transformation.h"
#include "objectmodel/EndPorts.h"
#include "utility/feedback/FlexOutlineDrawer.h"
#include "utility/ports/MepPortPair.h"

#include <algorithm>

namespace ObjectModel {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using Math::CubicSpline;
using namespace Topology;

namespace {

constexpr int CoordinateCount = 3;
constexpr std::string_view CurvePointCount = "NumFlexibleDuctPoints";
constexpr std::string_view Tangents = "tangentVectors";
constexpr std::string_view Normals = "normalVectors";

std::optional<Vector3> ReadRow(const Params& params, std::string_view name, int index)
{
    // Rows and columns of parameter arrays count from 1, the point indexes in this class from 0.
    return GetVectorArrayParam(params, name, index + 1, 1);
}

bool WriteRow(Params& params, std::string_view name, int index, const Vector3& value)
{
    return SetVectorArrayParam(params, name, index + 1, 1, value);
}

/// Never shrinks the array.
bool GrowArrayParam(Params& params, std::string_view name, int rows, int columns)
{
    const auto type = GetParamType(params, name);
    if (rows < 1 || !type || !type->isArray) return false;
    // Surplus rows stay: a curve of 25 points after one of 40 leaves 40 rows, the last 15 of them
    // old. `CurvePointCount` tells how many are current.
    if (type->rows >= rows && type->columns >= columns) return true;
    return ResizeArrayParam(params, name, std::max(type->rows, rows), std::max(type->columns, columns)) ==
           NoError;
}

bool WriteCurve(Params& params, CubicSpline& spline)
{
    const int resolution = GetIntParam(params, Param::Resolution);
    if (resolution < 1) return false;

    const std::vector<BasicPoint>& points = spline.Tessellate(resolution);
    const int count = static_cast<int>(points.size());
    // All three arrays must have room before any row is written. A count of 0 is refused here as
    // well, which the code below needs: `minmax` must not be given an empty range.
    for (const std::string_view name : {Param::FlexibleDuctPoints, Tangents, Normals}) {
        if (!GrowArrayParam(params, name, count, CoordinateCount)) return false;
    }
    for (int index = 0; index < count; ++index) {
        WriteRow(params, Param::FlexibleDuctPoints, index, points[index].AsVector());
        WriteRow(params, Tangents, index, spline.GetTangents()[index]);
        WriteRow(params, Normals, index, spline.GetNormals()[index]);
    }

    // Heights are in the part's frame; a single point has no extent and gives 0 for both.
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &BasicPoint::z);
    SetIntParam(params, CurvePointCount, count);
    SetNumParam(params, "hx_toplevel", count > 1 ? highest.z : 0.0);
    SetNumParam(params, "hx_bottomlevel", count > 1 ? lowest.z : 0.0);
    SetIntParam(params, Param::DetailLevel3D, static_cast<std::int32_t>(DetailLevel3D::Detailed));
    return true;
}

}  // namespace

int FlexibleSegment::GetControlPointCount() const
{
    const auto type = GetParamType(GetAddParPtr(), Param::ControlPoints);
    return type && type->isArray ? type->rows : 0;
}

std::optional<BasicPoint> FlexibleSegment::GetControlPoint(int index) const
{
    const auto stored = ReadRow(GetAddParPtr(), Param::ControlPoints, index);
    if (!stored) return std::nullopt;
    // From the part's frame to local, then from local to world; `ToPartFrame` goes the same way
    // back.
    return LocalToWorldPoint(GetPartFrame().ToGlobal(Kelvra::ToPoint(*stored)));
}

ErrorCode FlexibleSegment::SetControlPoint(int index, const BasicPoint& point)
{
    if (index < 0 || index >= GetControlPointCount()) return ErrBadControlPoint;
    // An end point has one neighbour only. For the other, this relies on a read outside the array
    // giving no value, so that nothing is compared.
    for (const int neighbourIndex : {index - 1, index + 1}) {
        const auto neighbour = GetControlPoint(neighbourIndex);
        if (neighbour && neighbour->IsCoincident(point, MinControlPointDistance)) return ErrBadControlPoint;
    }

    Params params = GetAddParHandle();
    if (!WriteRow(params, Param::ControlPoints, index, ToPartFrame(point))) return ErrBadData;
    SetAddParHandle(std::move(params));
    return NoError;
}

std::vector<BasicPoint> FlexibleSegment::GetControlPoints() const
{
    return ReadPoints(Param::ControlPoints, GetControlPointCount());
}

std::vector<BasicPoint> FlexibleSegment::GetControlPointsStartingAt(const ConstPortRef& port) const
{
    std::vector<BasicPoint> points = GetControlPoints();
    // The stored order runs from port 0 to port 1, so only port 1 needs the list turned; a port
    // that is neither gets the stored order.
    if (port == GetConstPort(1)) std::ranges::reverse(points);
    return points;
}

std::vector<BasicPoint> FlexibleSegment::GetControlPointsEndingAt(const ConstPortRef& port) const
{
    std::vector<BasicPoint> points = GetControlPoints();
    if (port == GetConstPort(0)) std::ranges::reverse(points);
    return points;
}

void FlexibleSegment::SetControlPoints(const std::vector<BasicPoint>& points)
{
    std::vector<BasicPoint> kept;
    for (const BasicPoint& point : points) {
        // Each point is compared with the last one kept, not with the last one given. If the limit
        // were 1, points at 0, 0.6 and 1.2 along a line would leave 0 and 1.2.
        if (kept.empty() || !kept.back().IsCoincident(point, MinControlPointDistance)) kept.push_back(point);
    }

    const int count = static_cast<int>(kept.size());
    if (ResizeArrayParamOfObject(Self(), Param::ControlPoints, count, CoordinateCount) != NoError) return;
    ModifyParams([&](Params& params) {
        for (int index = 0; index < count; ++index)
            WriteRow(params, Param::ControlPoints, index, ToPartFrame(kept[index]));
    });
}

std::vector<BasicPoint> FlexibleSegment::GetFlexibleDuctPoints() const
{
    return ReadPoints(Param::FlexibleDuctPoints, GetIntParam(GetAddParPtr(), CurvePointCount));
}

std::vector<BasicPoint> FlexibleSegment::ReadPoints(std::string_view name, int count) const
{
    const Kelvra::Transformation frame = GetPartFrame();
    std::vector<BasicPoint> points;
    for (int index = 0; index < count; ++index) {
        const auto stored = ReadRow(GetAddParPtr(), name, index);
        // The list may thus be shorter than `count`, but has no gaps.
        if (!stored) break;
        points.push_back(LocalToWorldPoint(frame.ToGlobal(Kelvra::ToPoint(*stored))));
    }
    return points;
}

Vector3 FlexibleSegment::ToPartFrame(const BasicPoint& point) const
{
    return GetPartFrame().ToLocal(WorldToLocalPoint(point)).AsVector();
}

PortAxes FlexibleSegment::GetEndAxesInPartFrame(int end) const
{
    const Kelvra::Transformation frame = GetPartFrame();
    const PortAxes axes = GetConstPort(end)->GetDirections();
    // Directions need the vector conversions: they have no position, so the shift of origin that
    // applies to points must stay out.
    return {frame.VectorToLocal(WorldToLocalVector(axes.direction)),
            frame.VectorToLocal(WorldToLocalVector(axes.widthDirection))};
}

void FlexibleSegment::UpdateSymbol()
{
    const int count = GetControlPointCount();
    // The curve needs two points, and its end conditions come from both ports. With less, the
    // parameters stay as they are.
    if (count < 2 || GetPortCount() < EndPortCount) return;

    Params params = GetAddParHandle();
    std::vector<BasicPoint> controlPoints;
    for (int index = 0; index < count; ++index) {
        // Read without conversion, since the spline is computed in the part's frame;
        // `GetControlPoints` would give world coordinates.
        const auto stored = ReadRow(params, Param::ControlPoints, index);
        if (!stored) return;
        controlPoints.push_back(Kelvra::ToPoint(*stored));
    }

    const PortAxes start = GetEndAxesInPartFrame(0);
    const PortAxes finish = GetEndAxesInPartFrame(1);
    CubicSpline spline;
    spline.SetPointArray(controlPoints);
    spline.SetEndCondition(CubicSpline::End::Start, start.direction, start.widthDirection);
    spline.SetEndCondition(CubicSpline::End::Finish, finish.direction, finish.widthDirection);

    // The parameters are handed back only after both ends and the curve have reported success, so
    // a failure at any of these steps skips the store.
    if (WriteEnd(params, 0, controlPoints.front(), start) &&
        WriteEnd(params, 1, controlPoints.back(), finish) && WriteCurve(params, spline))
        SetAddParHandle(std::move(params));
}

bool FlexibleSegment::WriteEnd(Params& params, int end, const BasicPoint& controlPoint,
                               const PortAxes& axes) const
{
    const int row = RowOfPort(end);
    SetNumParam(params, NameForEnd("ConPosX_", end), controlPoint.x);
    SetNumParam(params, NameForEnd("ConPosY_", end), controlPoint.y);
    SetNumParam(params, NameForEnd("ConPosZ_", end), controlPoint.z);
    SetNumArrayParam(params, Param::NumConnectionData, row, PortColumn::ChangeMark, 0.0);
    // The two tables hold the same position in different frames: here taken out of the part's
    // frame, in `Connections` within it.
    return SetVectorArrayParam(params, Param::NumConnectionData, row, PortColumn::Position,
                               GetPartFrame().ToGlobal(controlPoint).AsVector()) &&
           SetVectorArrayParam(params, Param::Connections, row, PortColumn::Position,
                               controlPoint.AsVector()) &&
           SetVectorArrayParam(params, Param::Connections, row, PortColumn::Direction, axes.direction) &&
           SetVectorArrayParam(params, Param::Connections, row, PortColumn::WidthDirection,
                               axes.widthDirection);
}

PortCandidates FlexibleSegment::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    PortCandidates candidates = Segment::PlaceToPort(ownPort, target);
    // The base class finds the candidates; this then turns and moves the owner of each candidate's
    // first port to fit the target.
    for (const Utility::MepPortPair& candidate : candidates.pairs) AlignEndToPort(candidate.first, target);
    return candidates;
}

void FlexibleSegment::AlignEndToPort(const PortRef& end, const ConstPortRef& target)
{
    const MEPObjectRef duct = end->GetModifiableOwner();
    duct->SetProgramFlag();
    // Opposite directions make the two ports face each other. This comes before the move, which
    // measures from the end's position as it is then: with the target at x = 10 and the end at 4,
    // the whole segment shifts by 6.
    end->SetDirections({-target->GetDirection(), -target->GetWidthDirection()});
    duct->SetLocation(duct->GetLocation() + (target->GetPosition() - end->GetPosition()));
    duct->Regenerate();
}

Topology::ConstPortRef FlexibleSegment::GetConstOppositePort(const ConstPortRef&) const
{
    return nullptr;
}

void FlexibleSegment::DrawFeedback() const
{
    if (GetPortCount() < EndPortCount) return;
    // Works in world coordinates, for the points as well as the port directions, and follows the
    // control points instead of the stored curve.
    Utility::FlexOutlineDrawer drawer(GetControlPoints(), GetWidth(), /*hideLines=*/false);
    drawer.SetStartFrame(GetConstPort(0)->GetDirection(), GetConstPort(0)->GetWidthDirection());
    drawer.SetEndFrame(GetConstPort(1)->GetDirection(), GetConstPort(1)->GetWidthDirection());
    drawer.DrawPath();
}

ErrorCode FlexibleSegment::PrepareOffset(Editing::OffsetPrepareToken& token) const
{
    const ConstPortRef entry = token.GetEntryPort();
    // The segment moves only behind a neighbour that already has a move, so the neighbour must be
    // handled earlier in the walk.
    if (token.GetDepth() == 0 || !entry || !token.IsMoved(entry->GetConnectedOwnerConst())) return ErrBadData;

    const Kelvra::Matrix3x3 move = token.GetMoveTransform(entry->GetConnectedOwnerConst());
    // A zero matrix ends the walk here; any other move is taken over unchanged, so the segment
    // follows its neighbour as a whole.
    if (move.IsZero()) return ErrStopWalk;
    token.SetMoveTransform(Self(), move);
    return NoError;
}

}  // namespace ObjectModel
