/*
 * Runs a duct along a spline that the module computes. Regenerate settles both ends, passes
 * control points and end vectors to the spline, and stores the resulting points, tangents and
 * normals in the part's arrays. Model, Mark, GetHotspots and GetPickableLines read that stored
 * curve, so they need no spline and show the state of the last regeneration. Control points and
 * curve are not in the part's local coordinates, which is why hotspots and pickable lines pass
 * through the frame.
 */
#include "standin/library/kinds/Kinds.h"

#include "host/services/MEPCallbackInterface.h"
#include "standin/interaction/Module.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace {

constexpr std::string_view ControlPoints = "MEP_ControlPoints";
constexpr std::string_view Resolution = "MEP_Resolution";
constexpr std::string_view DrawnPoints = "MEP_FlexibleDuctPoints";
constexpr std::string_view Tangents = "tangentVectors";
constexpr std::string_view Normals = "normalVectors";
constexpr std::string_view DrawnPointCount = "NumFlexibleDuctPoints";

/// The curve as it was last tessellated: each pose has the tangent as its direction and the normal as its
/// width.
using Curve = std::vector<Pose>;

Curve ReadCurve(const PartParameters& part)
{
    // The smaller number wins, so a count of 40 with 30 rows reads 30, and rows beyond the count
    // are ignored. The tangents and normals are not measured, because WriteCurve gives all three
    // arrays the same number of rows.
    const double count = std::min<double>(part.Number(DrawnPointCount), part.RowCount(DrawnPoints));
    Curve curve;
    for (int row = 1; row <= count; ++row)
        curve.push_back(
            {part.Vector(DrawnPoints, row), part.Vector(Tangents, row), part.Vector(Normals, row)});
    return curve;
}

void WriteCurve(PartEditor& part, const Curve& curve)
{
    const int count = static_cast<int>(curve.size());
    // The rows must exist before the loop writes to them. Array rows count from 1, the curve from
    // 0.
    for (std::string_view array : {DrawnPoints, Tangents, Normals}) part.EnsureRows(array, count);
    Box3 extent = EmptyBox;
    for (int row = 1; row <= count; ++row) {
        const Pose& pose = curve[row - 1];
        part.SetVector(DrawnPoints, row, 1, pose.position);
        part.SetVector(Tangents, row, 1, pose.direction);
        part.SetVector(Normals, row, 1, pose.widthDirection);
        Include(extent, pose.position);
    }
    part.Set(DrawnPointCount, count);
    // The levels are those of the centre line, without the duct's height. With fewer than two
    // points there is no usable extent, so both become 0.
    part.Set(Parameter::TopLevel, count > 1 ? extent.zMax : 0.0);
    part.Set(Parameter::BottomLevel, count > 1 ? extent.zMin : 0.0);
}

/// The module owns the spline.
Curve Tessellate(const PartParameters& part, MEPCallbackInterface& spline)
{
    // Position, tangent and normal, with three coordinates each.
    constexpr std::size_t ValuesPerPoint = 9;
    // The spline outlives this call, so points from an earlier use have to go before new ones are
    // added.
    spline.ResetSpline();
    for (int row = 1, count = part.RowCount(ControlPoints); row <= count; ++row)
        spline.AddSplinePoint(part.Vector(ControlPoints, row));
    // The end vectors come from the host rows, so PlaceEnd must have written both ends before this
    // runs.
    for (int end : {0, 1}) {
        const Pose pose = part.GetPose(Parameter::HostRows, end);
        spline.SetSplineEndVectors(end, pose.direction, pose.widthDirection);
    }
    std::vector<double> values;
    spline.TessellateSpline(values, std::trunc(part.Number(Resolution)));

    const auto vectorAt = [&](std::size_t i) { return Coord3{values[i], values[i + 1], values[i + 2]}; };
    Curve curve;
    // An incomplete group at the end is dropped: 20 values give 2 poses. No values give an empty
    // curve, which the readers accept.
    for (std::size_t i = 0; i + ValuesPerPoint <= values.size(); i += ValuesPerPoint)
        curve.push_back({vectorAt(i), vectorAt(i + 3), vectorAt(i + 6)});
    return curve;
}

// Keeps the two records of an end, its host row and its three position parameters, in step.
void WriteConnection(PartEditor& part, int end, const Pose& pose)
{
    part.SetPose(Parameter::HostRows, end, pose);
    part.Set(PerPort("ConPosX_", end), pose.position.x);
    part.Set(PerPort("ConPosY_", end), pose.position.y);
    part.Set(PerPort("ConPosZ_", end), pose.position.z);
}

/// Directions that were just written into the port row win; otherwise the end turns with the frame.
void PlaceEnd(PartEditor& part, int end, Coord3 position)
{
    Pose connection = part.GetPose(Parameter::HostRows, end).MovedTo(position);
    // The port row holds its directions in local coordinates, so they go through the frame before
    // they reach the host row. Without a change mark, the directions already in the host row are
    // kept and just the position moves.
    if (part.PortValue(end, PortColumn::ChangeMark) != 0) {
        const PartFrame frame = part.GetFrame();
        const Pose port = part.GetPose(Parameter::PortRows, end);
        connection.direction = frame.VectorFromLocal(port.direction);
        connection.widthDirection = frame.VectorFromLocal(port.widthDirection);
    }
    WriteConnection(part, end, connection);
    part.PlacePort(end, connection);
}

/// A duct along a spline through its control points. The directions of its ports are inputs.
class FlexibleDuct final : public PartKind {
public:
    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(PartDomain::Duct, 2);
        part.AddFlag(Parameter::SameConnection, true);
        part.AddInteger(Resolution, 100);
        part.AddInteger(DrawnPointCount);
        part.AddLength(Parameter::TopLevel);
        part.AddLength(Parameter::BottomLevel);
        part.AddArray(Parameter::HostRows, 2, PortColumn::Count);
        for (std::string_view array : {ControlPoints, DrawnPoints, Tangents, Normals})
            part.AddArray(array, 3, 3);

        // The library is loaded before the module, so the default curve cannot come from its spline.
        Curve curve;
        // Three control points at x = 0, 0.5 and 1 make a straight default, and the same three
        // points serve as the drawn curve until the first regeneration.
        for (int row = 1; row <= 3; ++row) {
            curve.push_back({{0.5 * (row - 1), 0, 0}, AlongX, Inlet().widthDirection});
            part.SetVector(ControlPoints, row, 1, curve.back().position);
        }
        WriteCurve(part, curve);
        for (int end : {0, 1}) {
            // The position parameters are declared here because WriteConnection sets them a few
            // lines below.
            for (const char* coordinate : {"ConPosX_", "ConPosY_", "ConPosZ_"})
                part.AddLength(PerPort(coordinate, end));
            const Pose port = end == 0 ? Inlet() : OutletAt(curve.back().position);
            part.SetRound(end, 0.2);
            part.PlacePort(end, port);
            WriteConnection(part, end, port);
        }
    }

    // Regenerate dereferences the callbacks without a check of its own and relies on this test. A
    // resolution below 1 is refused because Tessellate truncates it, so 0.5 would become 0.
    bool CanRegenerate(const PartParameters& part) const override
    {
        return Module::Get().GetCallbacks() && part.RowCount(ControlPoints) >= 2 &&
               part.Number(Resolution) >= 1;
    }

    // Both ends are placed before the curve is tessellated, since the spline takes its end vectors
    // from what PlaceEnd writes.
    void Regenerate(PartEditor& part) const override
    {
        part.MatchSegmentEnds();
        PlaceEnd(part, 0, part.Vector(ControlPoints, 1));
        PlaceEnd(part, 1, part.Vector(ControlPoints, part.RowCount(ControlPoints)));
        WriteCurve(part, Tessellate(part, *Module::Get().GetCallbacks()));
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        const Section section = part.GetOuterSection(0);
        const Curve curve = ReadCurve(part);
        const std::vector<double> stations = Stations(curve);
        for (std::size_t i = 1; i < curve.size(); ++i) {
            // In a tight curve the outlines cross each other, and near an end they cross the port's plane.
            const Plane start = curve[i - 1].GetPlane().Reversed();
            const Plane end = curve[i].GetPlane();
            std::vector<Plane> limits;
            // Each plane may limit the piece only while it has the other's point behind it. Where
            // the curve folds back more sharply than that, the two planes would cut away the piece
            // itself.
            if (start.DistanceTo(end.point) < 0 && end.DistanceTo(start.point) < 0) limits = {start, end};
            // Half the larger size is how far an outline can reach along the duct when it tilts.
            // With a section of 0.3 by 0.2, pieces that begin less than 0.15 from the first port
            // are also cut at that port's plane.
            const double reach = std::max(section.width, section.height) / 2;
            if (stations[i - 1] < reach) limits.push_back(curve.front().GetPlane().Reversed());
            if (stations.back() - stations[i] < reach) limits.push_back(curve.back().GetPlane());
            figure.AddPiece(section.OutlineAt(curve[i - 1]), section.OutlineAt(curve[i]), std::move(limits));
        }
    }

    /// The ribs of the hose.
    void Mark(const PartParameters& part, Markings& markings) const override
    {
        constexpr double RibSpacing = 0.08;
        constexpr double RibHeight = 0.002;
        constexpr double MostRibs = 1000;
        // The ribs lie slightly outside the body's surface, so that the body does not cover them.
        const Section section = part.GetOuterSection(0).Grown(RibHeight);
        const Curve curve = ReadCurve(part);
        const std::vector<double> stations = Stations(curve);
        // Up to a length of 80 the ribs keep their normal spacing; a length of 100 stretches it to
        // 0.1, which holds the number of ribs near the limit.
        const double spacing = std::max(RibSpacing, stations.back() / MostRibs);
        double next = spacing / 2;
        for (std::size_t i = 1; i < curve.size(); ++i) {
            const Polygon first = section.OutlineAt(curve[i - 1]);
            const Polygon second = section.OutlineAt(curve[i]);
            // The position of the next rib carries over from one piece to the next. On a straight
            // piece from 0 to 0.5, ribs fall at 0.04, 0.12 and so on up to 0.44. A piece of no
            // length never enters the loop, so the division below cannot be by zero.
            for (; next < stations[i]; next += spacing) {
                const double fraction = (next - stations[i - 1]) / (stations[i] - stations[i - 1]);
                Polygon rib = first;
                for (std::size_t j = 0; j < rib.size(); ++j)
                    rib[j] = first[j] + fraction * (second[j] - first[j]);
                markings.AddLoop(rib);
            }
        }
    }

    std::vector<Coord3> GetHotspots(const PartParameters& part) const override
    {
        const PartFrame frame = part.GetFrame();
        std::vector<Coord3> hotspots;
        for (int row = 1, count = part.RowCount(ControlPoints); row <= count; ++row)
            hotspots.push_back(frame.ToLocal(part.Vector(ControlPoints, row)));

        // The drawn points are compared with this copy, which does not grow while hotspots are
        // added. A drawn point is skipped when it coincides with a control point, not when it
        // repeats another drawn point.
        const std::vector<Coord3> controlPoints = hotspots;
        for (const Pose& pose : ReadCurve(part)) {
            const Coord3 point = frame.ToLocal(pose.position);
            const auto coincides = [&](Coord3 control) { return Length(control - point) <= PlaneTolerance; };
            if (std::ranges::none_of(controlPoints, coincides)) hotspots.push_back(point);
        }
        return hotspots;
    }

    std::vector<Line> GetPickableLines(const PartParameters& part) const override
    {
        const PartFrame frame = part.GetFrame();
        const Curve curve = ReadCurve(part);
        std::vector<Line> lines;
        for (std::size_t i = 1; i < curve.size(); ++i)
            lines.push_back({frame.ToLocal(curve[i - 1].position), frame.ToLocal(curve[i].position)});
        return lines;
    }

private:
    /// The length of the curve up to each of its points.
    static std::vector<double> Stations(const Curve& curve)
    {
        // Starts with 0 even for an empty curve, so callers may use back() without a check.
        std::vector<double> stations{0.0};
        for (std::size_t i = 1; i < curve.size(); ++i)
            stations.push_back(stations.back() + Length(curve[i].position - curve[i - 1].position));
        return stations;
    }
};

}  // namespace

PartKindPtr MakeFlexibleDuct()
{
    return std::make_shared<FlexibleDuct>();
}

}  // namespace Standin
