#include "topology/PipeConnector.h"

#include <optional>

namespace Topology {

namespace {

/// Nothing mates with an unknown code.
std::optional<ConnectorSex> MatingSex(ConnectorSex sex)
{
    switch (sex) {
    case ConnectorSex::None: return ConnectorSex::None;
    case ConnectorSex::Male: return ConnectorSex::Female;
    case ConnectorSex::Female: return ConnectorSex::Male;
    }
    return std::nullopt;
}

}  // namespace

double PipeConnector::GetDiameter() const
{
    return GetWidthValue();
}

void PipeConnector::SetDiameter(double diameter)
{
    SetWidthValue(diameter);
}

double PipeConnector::GetConnectorWidth() const
{
    return ReadCell(PortColumn::ConnectorWidth);
}

void PipeConnector::SetConnectorWidth(double width)
{
    WriteCell(PortColumn::ConnectorWidth, width);
}

ConnectorSex PipeConnector::GetConnectorSex() const
{
    return static_cast<ConnectorSex>(ReadIntCell(PortColumn::ConnectorSex));
}

void PipeConnector::SetConnectorSex(ConnectorSex sex)
{
    WriteCell(PortColumn::ConnectorSex, static_cast<int>(sex));
}

std::string PipeConnector::GetNominalDiameter() const
{
    return ReadText(PortTextColumn::NominalDiameter);
}

Domain PipeConnector::GetDomain() const
{
    return Domain::Pipe;
}

double PipeConnector::GetWidth() const
{
    return GetDiameter();
}

double PipeConnector::GetHeight() const
{
    return GetDiameter();
}

void PipeConnector::SetWidth(double width)
{
    SetDiameter(width);
}

void PipeConnector::SetHeight(double height)
{
    SetDiameter(height);
}

double PipeConnector::GetConnectorDimension() const
{
    return HasPlainJoint() ? 0.0 : GetConnectorWidth();
}

Kelvra::BasicPoint PipeConnector::GetConnectionPoint() const
{
    if (GetConnectionType().GetClass() != ConnectionClass::Socket) return GetPosition();
    return GetPosition() - GetDirection() * GetConnectorWidth();
}

Kelvra::BasicPoint PipeConnector::GetJoinPoint() const
{
    return GetConnectorSex() == ConnectorSex::Female ? GetConnectionPoint() : GetPosition();
}

void PipeConnector::AdoptSettingsFrom(const ConstPortRef& other, bool swapSizes)
{
    Port::AdoptSettingsFrom(other, swapSizes);
    const auto pipe = CastFrom(other);
    if (!pipe) return;
    SetConnectorHeightOrDiameter(pipe->GetConnectorHeightOrDiameter());
    if (const std::optional<ConnectorSex> sex = MatingSex(pipe->GetConnectorSex())) SetConnectorSex(*sex);
}

bool PipeConnector::CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                                       MismatchMask* mismatches) const
{
    const auto pipe = CastFrom(other);
    if (!pipe || !Port::CheckCompatibility(other, checks, mismatches)) return false;

    MismatchMask found;
    if (!Kelvra::IsEqualWithin(GetConnectorHeightOrDiameter(), pipe->GetConnectorHeightOrDiameter()))
        found.Set(Mismatch::ConnectorDiameter);
    if (MatingSex(pipe->GetConnectorSex()) != GetConnectorSex()) found.Set(Mismatch::ConnectorSex);
    if (mismatches) *mismatches = found;
    return found.IsEmpty();
}

bool IsPipeConnectorRef(const ConstPortRef& port)
{
    return Ledra::Is<PipeConnector>(port);
}

}  // namespace Topology
