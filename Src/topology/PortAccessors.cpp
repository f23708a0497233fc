// What a port reads from and writes to its rows of the owner's port arrays.

#include "topology/Port.h"

#include "geometry/Rotations.h"
#include "objectmodel/MEPObject.h"
#include "utility/elements/Attributes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Topology {

using namespace ObjectModel;
using Kelvra::BasicPoint;
using Kelvra::Vector3;

namespace {

std::string_view ArrayOf(PortData data)
{
    return data == PortData::Own ? Param::NumConnectionData : Param::NumConnectedConnectionData;
}

const Params& ParamsOf(const Port& port)
{
    static const Params none;
    const ConstMEPObjectRef owner = port.GetOwner();
    return owner ? owner->GetAddParPtr() : none;
}

int RowOf(const Port& port)
{
    return RowOfPort(port.GetIndex());
}

Vector3 ReadVector(const Port& port, int firstColumn, PortData data)
{
    return GetVectorArrayParam(ParamsOf(port), ArrayOf(data), RowOf(port), firstColumn).value_or(Vector3{});
}

Vector3 ReadWorldVector(const Port& port, int firstColumn, PortData data)
{
    const Vector3 stored = ReadVector(port, firstColumn, data);
    const ConstMEPObjectRef owner = port.GetOwner();
    return data == PortData::Own && owner ? owner->LocalToWorldVector(stored) : stored;
}

/// Lets `change` write to the port's row in a copy of the owner's parameters, and stores the copy.
template <class Change>
void ModifyRow(Port& port, ParamStore store, Change change)
{
    if (const MEPObjectRef owner = port.GetModifiableOwner())
        owner->ModifyParams([&](Params& params) { change(params, RowOf(port)); }, store);
}

void WriteText(Port& port, int column, const std::string& text, ChangeMark mark)
{
    ModifyRow(port, ParamStore::Stored, [&](Params& params, int row) {
        SetStringArrayParam(params, Param::StrConnectionData, row, column, text);
        port.SetChangeMark(params, mark);
    });
}

/// The turn about the port's axis that brings one side of its section level, in [0, pi).
double RollOfSide(const Vector3& side, const Vector3& level)
{
    if (Kelvra::IsZeroWithin(side.z)) return 0.0;
    const double angle = level.AngleTo(side);
    return side.z > 0.0 ? Kelvra::Pi - angle : angle;
}

}  // namespace

double Port::ReadCell(int column, PortData data) const
{
    return GetNumArrayParam(ParamsOf(*this), ArrayOf(data), RowOf(*this), column);
}

int Port::ReadIntCell(int column, PortData data) const
{
    return GetIntArrayParam(ParamsOf(*this), ArrayOf(data), RowOf(*this), column);
}

std::string Port::ReadText(int column) const
{
    return GetStringArrayParam(ParamsOf(*this), Param::StrConnectionData, RowOf(*this), column);
}

void Port::WriteCell(int column, double value, PortData data, ParamStore store)
{
    ModifyRow(*this, store, [&](Params& params, int row) {
        SetNumArrayParam(params, ArrayOf(data), row, column, value);
        if (data == PortData::Own) SetChangeMark(params, ChangeMark::Geometry);
    });
}

void Port::SetChangeMark(ChangeMark mark)
{
    ModifyRow(*this, ParamStore::Stored, [&](Params& params, int) { SetChangeMark(params, mark); });
}

void Port::SetChangeMark(Params& params, ChangeMark mark) const
{
    SetIntArrayParam(params, Param::NumConnectionData, RowOf(*this), PortColumn::ChangeMark,
                     static_cast<std::int32_t>(mark));
}

BasicPoint Port::GetRowPosition(const Params& params, int row)
{
    return Kelvra::ToPoint(
        GetVectorArrayParam(params, Param::NumConnectionData, row, PortColumn::Position).value_or(Vector3{}));
}

bool Port::IsRowEnabled(const Params& params, int row)
{
    return GetIntArrayParam(params, Param::NumConnectionData, row, PortColumn::Enabled) != 0;
}

BasicPoint Port::GetLocalPosition() const
{
    return GetRowPosition(ParamsOf(*this), RowOf(*this));
}

BasicPoint Port::GetPosition() const
{
    const ConstMEPObjectRef owner = GetOwner();
    return owner ? owner->LocalToWorldPoint(GetLocalPosition()) : BasicPoint{};
}

Vector3 Port::GetRelativePosition() const
{
    return ReadWorldVector(*this, PortColumn::Position, PortData::Own);
}

BasicPoint Port::GetConnectionPoint() const
{
    return GetPosition();
}

BasicPoint Port::GetJoinPoint() const
{
    return GetPosition();
}

Vector3 Port::GetDirection(PortData data) const
{
    return ReadWorldVector(*this, PortColumn::Direction, data);
}

Vector3 Port::GetWidthDirection(PortData data) const
{
    return ReadWorldVector(*this, PortColumn::WidthDirection, data);
}

PortAxes Port::GetDirections(PortData data) const
{
    return {GetDirection(data), GetWidthDirection(data)};
}

void Port::SetDirections(const PortAxes& axes, PortData data, ParamStore store)
{
    PortAxes stored = axes;
    if (data == PortData::Own) {
        const ConstMEPObjectRef owner = GetOwner();
        if (!IsFlexibleSegmentRef(owner)) return;
        stored = {owner->WorldToLocalVector(axes.direction), owner->WorldToLocalVector(axes.widthDirection)};
    }
    ModifyRow(*this, store, [&](Params& params, int row) {
        SetVectorArrayParam(params, ArrayOf(data), row, PortColumn::Direction, stored.direction);
        SetVectorArrayParam(params, ArrayOf(data), row, PortColumn::WidthDirection, stored.widthDirection);
        if (data == PortData::Own) SetChangeMark(params, ChangeMark::Geometry);
    });
}

double Port::GetRollAngle() const
{
    const PortAxes axes = GetDirections();
    if (axes.direction.IsZero()) return 0.0;
    const Vector3 level =
        Kelvra::AxisRotation(Kelvra::Axis::Z, Kelvra::HalfPi).Apply(axes.direction.InPlan().Normalized());
    return std::min(RollOfSide(axes.widthDirection, level), RollOfSide(axes.GetHeightDirection(), level));
}

Domain Port::GetDomain() const
{
    return Domain::Duct;
}

ConnectorClass Port::GetConnectorClass() const
{
    return static_cast<ConnectorClass>(ReadIntCell(PortColumn::ConnectorClass));
}

bool Port::IsEnabled() const
{
    return IsRowEnabled(ParamsOf(*this), RowOf(*this));
}

bool Port::IsMainConnector() const
{
    return ReadIntCell(PortColumn::MainConnector) > 0;
}

std::string Port::GetName() const
{
    return ReadText(PortTextColumn::Name);
}

double Port::GetLength() const
{
    return ReadCell(PortColumn::Length);
}

void Port::SetLength(double length)
{
    WriteCell(PortColumn::Length, length);
}

std::int16_t Port::GetSystemIndex(bool checkDomain) const
{
    const std::string text = ReadText(PortTextColumn::System);
    const auto system = static_cast<std::int16_t>(std::strtol(text.c_str(), nullptr, 10));
    if (checkDomain && !Utility::IsMEPSystemUsableForDomain(system, GetDomain())) return -1;
    return system;
}

void Port::SetSystemIndex(std::int16_t system)
{
    WriteText(*this, PortTextColumn::System, std::to_string(system), ChangeMark::System);
}

const ConnectionType& Port::GetConnectionType() const
{
    return FindConnectionType(VM::Guid(ReadText(PortTextColumn::ConnectionType)));
}

void Port::SetConnectionType(const ConnectionType& type)
{
    WriteText(*this, PortTextColumn::ConnectionType, '{' + type.GetGuid().ToUniString() + '}',
              ChangeMark::Geometry);
}

bool Port::HasPlainJoint() const
{
    return GetConnectionType().GetClass() == ConnectionClass::Plain;
}

Shape Port::GetShape(PortData data) const
{
    return static_cast<Shape>(ReadIntCell(PortColumn::Shape, data));
}

void Port::SetShape(Shape shape, PortData data, ParamStore store)
{
    WriteCell(PortColumn::Shape, static_cast<int>(shape), data, store);
}

std::string Port::GetShapeName() const
{
    return GetPortShapeName(GetShape());
}

double Port::GetWidth() const
{
    return 0.0;
}

double Port::GetHeight() const
{
    return 0.0;
}

void Port::SetWidth(double) {}

void Port::SetHeight(double) {}

PortSize Port::GetSize() const
{
    return {GetWidth(), GetHeight(), GetShape()};
}

void Port::SetSize(const PortSize& size)
{
    SetShape(size.shape);  // first, because it decides where the height goes
    SetWidth(size.width);
    SetHeight(size.height);
}

double Port::GetWidthValue(PortData data) const
{
    return ReadCell(PortColumn::Width, data);
}

double Port::GetHeightValue(PortData data) const
{
    return ReadCell(PortColumn::Height, data);
}

void Port::SetWidthValue(double value, PortData data, ParamStore store)
{
    WriteCell(PortColumn::Width, value, data, store);
}

void Port::SetHeightValue(double value, PortData data, ParamStore store)
{
    WriteCell(PortColumn::Height, value, data, store);
}

double Port::GetConnectorHeightOrDiameter() const
{
    return HasPlainJoint() ? 0.0 : ReadCell(PortColumn::ConnectorHeightOrDiameter);
}

void Port::SetConnectorHeightOrDiameter(double value)
{
    WriteCell(PortColumn::ConnectorHeightOrDiameter, value);
}

double Port::GetConnectorDimension() const
{
    return 0.0;
}

void Port::AdoptSettingsFrom(const ConstPortRef& other, bool swapSizes)
{
    if (!other) return;
    PortSize size = other->GetSize();
    if (swapSizes) std::swap(size.width, size.height);
    SetSize(size);
    SetConnectionType(other->GetConnectionType());
}

bool Port::IsMarkedConnected() const
{
    return ReadCell(PortColumn::Connected) > 0.5;
}

void Port::SetConnectedFlag(bool connected, ParamStore store)
{
    ModifyRow(*this, store, [&](Params& params, int row) {
        SetNumArrayParam(params, Param::NumConnectionData, row, PortColumn::Connected, connected ? 1.0 : 0.0);
    });
}

void Port::RefreshConnectedData()
{
    WriteConnectedData(ParamStore::RunTime);
}

void Port::UpdateConnectedData()
{
    WriteConnectedData(ParamStore::Stored);
}

void Port::WriteConnectedData(ParamStore store)
{
    const ConstPortRef partner = GetConnectedPortConst();
    SetConnectedFlag(partner.ObjectExists(), store);
    if (!partner) return;
    SetDirections(partner->GetDirections(), PortData::Connected, store);
    SetShape(partner->GetShape(), PortData::Connected, store);
}

}  // namespace Topology
