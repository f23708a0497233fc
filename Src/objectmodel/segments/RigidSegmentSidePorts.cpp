/*
 * Adds, removes, moves and checks the ports of a rigid segment that follow its two end ports. Such
 * a port exists twice: as an object in the element's port list, and as a row in NumConnectionData
 * and StrConnectionData, with NumberConnections giving the row count. Adding and removing change
 * both halves and then regenerate the element. Callers pass positions and directions in world
 * coordinates, and the rows hold them in local ones. HasTakeOffBetween and
 * IsSidePortPlacementValid only read, and compare the connected take-offs with the body.
 */
#include "objectmodel/segments/RigidSegment.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/TakeOff.h"
#include "topology/ConnectorFactory.h"

#include <algorithm>
#include <cmath>

namespace ObjectModel {

using namespace Kelvra;
using namespace Topology;

namespace {

// Never fewer than the table already has, so resizing to this count cannot cut off extra text
// columns. A missing table counts as zero columns.
int GetTextColumnCount(const Params& params)
{
    const auto texts = GetParamType(params, Param::StrConnectionData);
    return std::max(PortTextColumn::MinimumCount, texts ? texts->columns : 0);
}

void CopyPortRow(Params& params, int from, int to)
{
    for (int column = 1; column <= PortColumn::Count; ++column) {
        const double value = GetNumArrayParam(params, Param::NumConnectionData, from, column);
        SetNumArrayParam(params, Param::NumConnectionData, to, column, value);
    }
    for (int column = 1; column <= PortTextColumn::MinimumCount; ++column) {
        const std::string text = GetStringArrayParam(params, Param::StrConnectionData, from, column);
        SetStringArrayParam(params, Param::StrConnectionData, to, column, text);
    }
}

}  // namespace

PortRef RigidSegment::AddSidePort(const SidePortSeat& seat, bool updateSymbol)
{
    const PortRef port = CreateConnector(seat.connectorClass);
    if (!port) return nullptr;

    // The index is taken from the count, so the port has to be appended first. A failed creation
    // has returned by now, with neither half changed.
    AppendPort(port);
    const int index = GetPortCount() - 1;
    const int row = RowOfPort(index);
    EnsureArrayParamSize(Self(), Param::NumConnectionData, row, PortColumn::Count);
    EnsureArrayParamSize(Self(), Param::StrConnectionData, row, GetTextColumnCount(GetAddParPtr()));
    ModifyParams([&](Params& params) {
        SetIntParam(params, Param::NumberConnections, GetIntParam(params, Param::NumberConnections) + 1);
        SetStringArrayParam(params, Param::StrConnectionData, row, PortTextColumn::Name, seat.name);
        SetIntArrayParam(params, Param::NumConnectionData, row, PortColumn::ConnectorClass,
                         static_cast<std::int32_t>(seat.connectorClass));
        SetNumArrayParam(params, Param::NumConnectionData, row, PortColumn::WallThickness,
                         seat.connectorValue);
    });
    SetPortPosition(index, seat.position);
    SetPortDirections(index, seat.direction);
    Regenerate(updateSymbol);
    return port;
}

void RigidSegment::RemoveSidePort(int index, bool updateSymbol, ParamStore store)
{
    // End ports cannot be removed here; their indexes, and those past the last port, are ignored.
    if (index < EndPortCount || index >= GetPortCount()) return;

    DeletePort(index);
    const auto closeGap = [&](Params& params) {
        const int rowCount = GetIntParam(params, Param::NumberConnections);
        // Moves each later row up by one. With 5 connections and port 2 removed, row 3 takes row
        // 4, row 4 takes row 5, and the count becomes 4. Row 5 keeps its old content but lies past
        // the count.
        for (int row = RowOfPort(index); row < rowCount; ++row) CopyPortRow(params, row + 1, row);
        SetIntParam(params, Param::NumberConnections, rowCount - 1);
    };
    ModifyParams(closeGap, store);
    Regenerate(updateSymbol);
}

void RigidSegment::RemoveSidePorts()
{
    // Runs from the last port down, so that a removal does not disturb the indexes still to come.
    for (int index = GetPortCount() - 1; index >= EndPortCount; --index) DeletePort(index);
    ModifyParams([](Params& params) {
        // The rows of the end ports come first, so cutting the tables keeps just those and leaves
        // no gap to close.
        ResizeArrayParam(params, Param::NumConnectionData, EndPortCount, PortColumn::Count);
        ResizeArrayParam(params, Param::StrConnectionData, EndPortCount, GetTextColumnCount(params));
        SetIntParam(params, Param::NumberConnections, EndPortCount);
    });
    Regenerate();
}

// Takes the port out of the element before deleting it. The parameter rows are left alone, so the
// caller has to drop the port's row and lower the count.
void RigidSegment::DeletePort(int index)
{
    const PortRef port = GetPort(index);
    RemovePort(port);
    Ledra::Delete(port);
}

void RigidSegment::SetPortPosition(int index, const BasicPoint& position)
{
    ModifyParams([&](Params& params) {
        SetVectorArrayParam(params, Param::NumConnectionData, RowOfPort(index), PortColumn::Position,
                            WorldToLocalPoint(position).AsVector());
    });
}

void RigidSegment::SetPortDirections(int index, const Vector3& direction)
{
    ModifyParams([&](Params& params) {
        SetVectorArrayParam(params, Param::NumConnectionData, RowOfPort(index), PortColumn::Direction,
                            WorldToLocalVector(direction));
        // The width of a side port runs along the segment, against the segment's own direction.
        SetVectorArrayParam(params, Param::NumConnectionData, RowOfPort(index), PortColumn::WidthDirection,
                            WorldToLocalVector(-GetDirection()));
    });
}

/// Moves the side ports back by the shift that the element is about to make. One that port 0 passes on its
/// way inward would leave the body, and so travels along unless `evenIfPassed`.
void RigidSegment::HoldSidePortsAgainst(const Vector3& shift, bool evenIfPassed)
{
    const BasicLine axis = GetAxis();
    // Port 0 points out of the body, so a shift along its direction moves that end away from the
    // side ports and passes none.
    const bool outward = shift.Normalized().IsCodirectional(GetConstPort(0)->GetDirection());
    for (int index = EndPortCount; index < GetPortCount(); ++index) {
        const BasicPoint position = GetConstPort(index)->GetPosition();
        // Measured along the axis from its start. With an inward shift of 0.5, a port 0.3 from the
        // start is passed, while one at 0.8 is not and ends up 0.3 from the new start.
        const bool passed =
            !outward &&
            Kelvra::IsLessWithin(axis.ProjectPoint(position).DistanceTo(axis.GetStart()), shift.GetLength());
        // The element's own move adds the shift again, which leaves the port at its old place in
        // the world. This has to happen before that move.
        if (!passed || evenIfPassed) SetPortPosition(index, position - shift);
    }
}

bool RigidSegment::IsBranchPort(const ConstPortRef& port) const
{
    return port && port->GetIndex() >= EndPortCount;
}

bool RigidSegment::HasTakeOffBetween(const BasicPoint& a, const BasicPoint& b) const
{
    if (GetPortCount() <= EndPortCount) return false;

    const BasicPoint start = GetConstPort(0)->GetPosition();
    // Pairs a with the end nearer to it and b with the other, so the two points may come in either
    // order. A tie goes to port 0.
    const ConstPortRef endAtA =
        GetConstPort(IsLessOrEqualWithin(a.DistanceTo(start), b.DistanceTo(start)) ? 0 : 1);
    const BasicPoint cornerAtA = endAtA->GetPosition();
    const BasicPoint cornerAtB = GetConstOtherEndPort(endAtA)->GetPosition();

    for (int index = EndPortCount; index < GetPortCount(); ++index) {
        const ConstMEPObjectRef takeOff = GetConstPort(index)->GetConnectedOwnerConst();
        const ConstPortRef seat = takeOff ? takeOff->GetConstPort(1) : nullptr;
        // Without a connected object that has a port 1 the branch cannot be located, so the
        // stretch counts as occupied.
        if (!seat) return true;

        const Vector3 inward = seat->GetDirection();
        const bool alongHeight = inward.IsPerpendicular(endAtA->GetWidthDirection());
        // Half the outer size, taken along the branch, leads from the seat on the surface to the
        // axis.
        const BasicPoint onAxis = seat->GetPosition() + inward * GetOuterHalfSize(endAtA, alongHeight);
        // With ends at 0 and 10, a at 2 and b at 6, a take-off at 4 lies between, as 4 > 2 and 6 >
        // 4. One at 8 does not, as its 2 from the far end is less than 4.
        if (IsGreaterWithin(onAxis.DistanceTo(cornerAtA), a.DistanceTo(cornerAtA)) &&
            IsGreaterWithin(onAxis.DistanceTo(cornerAtB), b.DistanceTo(cornerAtB)))
            return true;
    }
    return false;
}

bool RigidSegment::IsSidePortPlacementValid(const ConstPortRef& sidePort) const
{
    if (!IsBranchPort(sidePort)) return false;
    const auto takeOff = TakeOff::CastFrom(sidePort->GetConnectedOwnerConst());
    if (!takeOff || !takeOff->GetConstSecondPort()) return false;

    const BasicLine axis = GetAxis();
    const BasicPoint position = sidePort->GetPosition();
    // The branch has to meet the axis between its ends, not on their extension.
    if (axis.ClassifyPoint(axis.ProjectPoint(position)) != PointClass::Inside) return false;

    const ConstPortRef section = GetConstPort(0);
    const Shape shape = section->GetShape();
    const Vector3 inward = takeOff->GetConstSecondPort()->GetDirection();
    const bool alongWidth = inward.IsParallel(section->GetWidthDirection());
    // A profiled body takes a branch only along its width or square to it. Other shapes skip this
    // test.
    if (IsProfiled(shape) && !alongWidth && !inward.IsPerpendicular(section->GetWidthDirection()))
        return false;

    // Only a flat face has room beside its centre line, and it extends across the branch.
    const bool alongHeight = shape != Shape::Circle && !alongWidth;
    const double offCentre = std::abs(takeOff->GetTakeoffPosition());
    const double faceWidth = alongHeight ? section->GetWidth() : section->GetHeight();
    const bool isCurved = shape == Shape::Circle || shape == Shape::Oval;
    // Curved shapes allow no offset, while a flat face allows one up to its edge: 0.2 on a face
    // 0.4 wide.
    if (IsGreaterWithin(offCentre, isCurved ? 0.0 : faceWidth / 2.0)) return false;

    // The port has to lie on the outer surface. With a half size of 0.15 and an offset of 0.2, its
    // distance from the axis must be 0.25.
    return IsEqualWithin(axis.DistanceTo(position),
                         std::hypot(GetOuterHalfSize(section, alongHeight), offCentre));
}

}  // namespace ObjectModel
