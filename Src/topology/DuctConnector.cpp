#include "topology/DuctConnector.h"

namespace Topology {

using Kelvra::IsEqualWithin;

double DuctConnector::GetWallThickness() const
{
    return ReadCell(PortColumn::WallThickness);
}

void DuctConnector::SetWallThickness(double thickness)
{
    WriteCell(PortColumn::WallThickness, thickness);
}

double DuctConnector::GetWidth() const
{
    return GetWidthValue();
}

double DuctConnector::GetHeight() const
{
    return GetShape() == Shape::Circle ? GetWidthValue() : GetHeightValue();
}

void DuctConnector::SetWidth(double width)
{
    SetWidthValue(width);
}

void DuctConnector::SetHeight(double height)
{
    WriteCell(GetShape() == Shape::Circle ? PortColumn::Width : PortColumn::Height, height);
}

double DuctConnector::GetConnectorDimension() const
{
    return HasPlainJoint() ? 0.0 : GetWallThickness();
}

void DuctConnector::AdoptSettingsFrom(const ConstPortRef& other, bool swapSizes)
{
    Port::AdoptSettingsFrom(other, swapSizes);
    if (IsDuctConnectorRef(other)) SetConnectorHeightOrDiameter(other->GetConnectorHeightOrDiameter());
}

bool DuctConnector::CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                                       MismatchMask* mismatches) const
{
    if (!IsDuctConnectorRef(other) || !Port::CheckCompatibility(other, checks, mismatches)) return false;
    if (IsEqualWithin(GetConnectorHeightOrDiameter(), other->GetConnectorHeightOrDiameter())) return true;
    if (mismatches) mismatches->Set(Mismatch::ConnectorHeight);
    return false;
}

void DuctConnector::WriteConnectedData(ParamStore store)
{
    Port::WriteConnectedData(store);
    const ConstPortRef partner = GetConnectedPortConst();
    if (!IsDuctConnectorRef(partner)) return;
    SetWidthValue(partner->GetWidth(), PortData::Connected, store);
    SetHeightValue(partner->GetHeight(), PortData::Connected, store);
}

bool DuctConnector::IsConnectionDataOutdated() const
{
    if (Port::IsConnectionDataOutdated()) return true;
    const ConstPortRef partner = GetConnectedPortConst();
    if (!partner) return false;
    if (!IsDuctConnectorRef(partner)) return true;
    if (!IsEqualWithin(partner->GetWidthValue(), GetWidthValue(PortData::Connected))) return true;
    return GetShape() != Shape::Circle &&
           !IsEqualWithin(partner->GetHeightValue(), GetHeightValue(PortData::Connected));
}

bool IsDuctConnectorRef(const ConstPortRef& port)
{
    return Ledra::Is<DuctConnector>(port);
}

}  // namespace Topology
