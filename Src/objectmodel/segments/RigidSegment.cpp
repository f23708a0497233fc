/*
 * Creates straight segments at a port or inside an existing connection, answers geometric
 * questions about their axis, and writes their end data into the parameter tables. The end ports
 * carry the geometry: axis, direction and elevation are read from ports 0 and 1, while changes go
 * through the straight length and the location. Port 0 sits at the origin of the part frame and
 * port 1 at the straight length along x, so a change of length alone leaves port 0 in place.
 * Methods that alter parameters do so through ModifyParams; moving an end or inserting a segment
 * also regenerates it afterwards.
 */
#include "objectmodel/segments/RigidSegment.h"

#include "geometry/Transformation.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/devices/FlowDevice.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "topology/PipeConnector.h"

#include <string>

namespace ObjectModel {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using namespace Topology;

namespace {

/// How far the connector of an end reaches into the body.
double GetConnectorAllowance(const ConstPortRef& end)
{
    return IsPipeConnectorRef(end) ? end->GetConnectorDimension() : GetWallThicknessOf(end);
}

/// Null also where the default's part leaves it without one of its ends.
Ledra::Ref<RigidSegment> CreateDefaultFor(const ConstPortRef& port)
{
    if (!port) return nullptr;
    return Utility::CreateDefaultRigidSegment(Utility::GetDomainSubtypeTable(port->GetDomain()));
}

// Stops at the first error and leaves whatever was already disconnected or joined as it is, so the
// caller has to undo a partial result.
ErrorCode ConnectBetween(RigidSegment& segment, const PortRef& port, const PortRef& partner)
{
    if (partner) {
        if (const ErrorCode error = port->Disconnect()) return error;
    }
    if (const ErrorCode error = segment.GetPort(0)->ConnectTo(port)) return error;
    return partner ? segment.GetPort(1)->ConnectTo(partner) : NoError;
}

/// A device is no model for the run that is joined to it.
ConstMEPObjectRef ChooseSettingsSource(const ConstPortRef& port, const ConstPortRef& partner)
{
    const ConstMEPObjectRef owner = port->GetOwner();
    // Falls back to the partner's owner when the port has no owner or belongs to a device. The
    // result can be null, which the caller checks for.
    return owner && !FlowDevice::CastFrom(owner) ? owner : Port::GetOwnerOf(partner);
}

}  // namespace

Ledra::Ref<RigidSegment> RigidSegment::CreateAtPort(const ConstPortRef& port, bool updateSymbol)
{
    const auto segment = CreateDefaultFor(port);
    if (segment) StandOnPort(*segment, port, updateSymbol);
    return segment;
}

Ledra::Ref<RigidSegment> RigidSegment::InsertAtConnection(const PortRef& port, bool updateSymbol)
{
    const auto segment = CreateDefaultFor(port);
    if (!segment) return nullptr;

    const PortRef partner = port->GetConnectedPort();
    // The second connection can fail after the first has succeeded, leaving the port joined to the
    // new segment. The segment is therefore deleted before the former partner is connected again.
    if (ConnectBetween(*segment, port, partner) != NoError) {
        DeleteElement(segment);
        if (partner) port->ConnectTo(partner);
        return nullptr;
    }

    segment->SetProgramFlag();
    segment->PlaceAtPort(segment->GetConstPort(0), port, /*roll=*/0.0);
    segment->GetPort(0)->AdoptSettingsFrom(port, /*swapSizes=*/false);
    if (partner) {
        // Ports joined a quarter turn apart see each other's width as height.
        const bool crosswise = port->GetWidthDirection().IsPerpendicular(partner->GetWidthDirection());
        // Port 0 takes the sizes of the port unswapped, while port 1 follows the partner. With a
        // quarter turn between them, a partner 0.4 wide and 0.2 high gives port 1 a width of 0.2
        // and a height of 0.4.
        segment->GetPort(1)->AdoptSettingsFrom(partner, crosswise);
    }
    if (const ConstMEPObjectRef source = ChooseSettingsSource(port, partner))
        AdoptSystemLayerAndInsulation(*segment, source->GetMEPSystem(), source);
    segment->Regenerate(updateSymbol);
    // Reads the ports, so it has to come after the regeneration that follows the placement and the
    // new sizes.
    segment->SetReferenceZFromPorts();
    return segment;
}

double RigidSegment::GetStraightLength() const
{
    return GetNumParam(GetAddParPtr(), Param::StraightLength);
}

void RigidSegment::SetStraightLength(double length)
{
    ModifyParams([&](Params& params) { SetNumParam(params, Param::StraightLength, length); });
}

void RigidSegment::SetSymbolDisplayOption(std::int32_t option)
{
    ModifyParams([&](Params& params) { SetIntParam(params, "vm_symb_display_option_id", option); });
}

// The base segment reserves no length for connectors; the duct and pipe segments override this.
double RigidSegment::GetEndConnectorLength(bool) const
{
    return 0.0;
}

Kelvra::BasicLine RigidSegment::GetAxis() const
{
    if (!HasEndPorts()) return {GetLocation(), GetLocation()};
    return {GetConstPort(0)->GetPosition(), GetConstPort(1)->GetPosition()};
}

Vector3 RigidSegment::GetDirection() const
{
    const ConstPortRef end = GetConstPort(1);
    return end ? end->GetDirection() : Vector3();
}

bool RigidSegment::IsVertical() const
{
    return HasEndPorts() && GetConstPort(0)->GetDirection().IsParallel(Kelvra::UnitZ);
}

std::optional<double> RigidSegment::GetAxisElevationAt(double x, double y) const
{
    if (!HasEndPorts()) return std::nullopt;
    const Kelvra::BasicLine axis = GetAxis();
    // The zero height is only a placeholder, replaced once the plan point is known to lie on the
    // axis.
    BasicPoint point{x, y, 0.0};
    if (!axis.ClassifyPointInPlan(point)) return std::nullopt;
    axis.ApplyElevationTo(point);
    return point.z;
}

void RigidSegment::MoveEndPortTo(const ConstPortRef& port, const BasicPoint& target,
                                 const EndMoveOptions& options)
{
    const ConstPortRef otherEnd = GetConstOtherEndPort(port);
    if (!otherEnd || port->GetPosition().IsEqual(target)) return;

    // Measured before anything moves, and without a sign, so the target should lie on the axis on
    // this end's own side of the other end.
    const double length = target.DistanceTo(otherEnd->GetPosition());
    if (port->GetIndex() == 0) {
        const Vector3 shift = target - port->GetPosition();
        if (options.keepSidePorts) HoldSidePortsAgainst(shift, /*evenIfPassed=*/options.updateSymbol);
        // Moving port 0 means moving the origin, and the new length then brings port 1 back to
        // where it was. With ends at x = 0 and 10 and a target of 2, the location shifts by 2 and
        // the length becomes 8, so port 1 stays at 10. Moving port 1 needs the new length alone.
        SetLocation(GetLocation() + shift);
    }
    SetStraightLength(length);
    Regenerate(options.updateSymbol);
}

void RigidSegment::UpdateSymbol()
{
    ModifyParams([&](Params& params) {
        for (int end = 0; end < EndPortCount; ++end) {
            WriteEndGeometry(params, end);
            WriteEndSizes(params, end);
        }
    });
}

// Fills two tables for one end: Connections in the part frame, and NumConnectionData in project
// coordinates through the frame of the part.
void RigidSegment::WriteEndGeometry(Params& params, int end) const
{
    const int row = RowOfPort(end);
    const double outward = end == 0 ? -1.0 : 1.0;
    const BasicPoint position{end == 0 ? 0.0 : GetStraightLength(), 0.0, 0.0};
    const Vector3 direction{outward, 0.0, 0.0};
    const Vector3 widthDirection{0.0, outward, 0.0};
    // Drawn back from the end into the body by the allowance. For a length of 5 and an allowance
    // of 0.1, the roots lie at 0.1 and 4.9. Only the part frame data uses the root; the project
    // row keeps the full end position.
    const double root = position.x - outward * GetConnectorAllowance(GetConstPort(end));

    SetVectorArrayParam(params, Param::Connections, row, PortColumn::Position, {root, 0.0, 0.0});
    SetVectorArrayParam(params, Param::Connections, row, PortColumn::Direction, direction);
    SetVectorArrayParam(params, Param::Connections, row, PortColumn::WidthDirection, widthDirection);
    SetNumParam(params, NameForEnd("ConPosX_", end), root);

    const Kelvra::Transformation frame = GetPartFrame();
    const auto writePortRow = [&](int column, const Vector3& value) {
        SetVectorArrayParam(params, Param::NumConnectionData, row, column, value);
    };
    writePortRow(PortColumn::Position, frame.ToGlobal(position).AsVector());
    writePortRow(PortColumn::Direction, frame.VectorToGlobal(direction));
    writePortRow(PortColumn::WidthDirection, frame.VectorToGlobal(widthDirection));
    SetNumArrayParam(params, Param::NumConnectionData, row, PortColumn::ChangeMark, 0.0);
}

void RigidSegment::WriteEndSizes(Params& params, int end) const
{
    const auto write = [&](std::string_view prefix, int column, double value) {
        SetNumParam(params, NameForEnd(prefix, end), value);
        SetNumArrayParam(params, Param::Connections, RowOfPort(end), column, value);
    };
    // Both ends are given the sizes of the segment, with the wall taken from port 0. Without port
    // 0 no size is written.
    const EndSizes sizes = GetConstPort(0) ? GetEndSizes() : EndSizes::None;
    // The comparisons rely on the order of the EndSizes values, each of which includes the sizes
    // before it. WidthAndHeight, for example, passes the first two tests and writes no wall
    // thickness.
    if (sizes >= EndSizes::Width) write("ConWidth_", PortColumn::Width, GetWidth());
    if (sizes >= EndSizes::WidthAndHeight) write("ConDepth_", PortColumn::Height, GetHeight());
    if (sizes >= EndSizes::WidthHeightAndWall)
        write("ConWallThickness_", PortColumn::WallThickness, GetWallThicknessOf(GetConstPort(0)));
}

bool RigidSegment::ResizePorts(const PortSize& size, const std::vector<PortRef>& ports)
{
    // Works on a copy, so the caller's list stays unchanged when the end ports are considered for
    // addition.
    std::vector<PortRef> completed = ports;
    AddLeadingPort(completed, GetPort(0), GetPort(1));
    return Segment::ResizePorts(size, completed);
}

Consistency RigidSegment::CheckConsistency(const ConsistencyChecks& checks,
                                           IFC::TypeCacheFlag* cacheFlag) const
{
    const Consistency status = Segment::CheckConsistency(checks, cacheFlag);
    // The two end ports must face exactly away from each other. The port count is tested first
    // because the direction of port 0 is read without a null check. A bent segment is inconsistent
    // whatever the base check returned.
    const bool isStraight =
        GetPortCount() >= EndPortCount && GetConstPort(0)->GetDirection().IsCodirectional(-GetDirection());
    return isStraight ? status : Consistency::Inconsistent;
}

// Both ends count whatever their kind, so the flag for male ends has no effect here.
double DuctRigidSegment::GetEndConnectorLength(bool) const
{
    double length = 0.0;
    for (int index = 0; index < EndPortCount; ++index) {
        if (const ConstPortRef end = GetConstPort(index)) length += end->GetConnectorDimension();
    }
    return length;
}

double PipeRigidSegment::GetEndConnectorLength(bool includeMaleEnds) const
{
    double length = 0.0;
    for (int index = 0; index < EndPortCount; ++index) {
        const auto end = PipeConnector::CastFrom(GetConstPort(index));
        // An end that is no pipe connector adds nothing. With a male end of 0.03 and a female one
        // of 0.05, the result is 0.08 with male ends and 0.05 without.
        if (end && (includeMaleEnds || end->GetConnectorSex() != ConnectorSex::Male))
            length += end->GetConnectorDimension();
    }
    return length;
}

}  // namespace ObjectModel
