/*
 * Keeps a port's width and height and a copy of its partner's, stored under PortData::Connected.
 * WriteConnectedData takes that copy, and IsConnectionDataOutdated later compares it with the
 * partner's present size to tell whether it still holds.
 */
#include "topology/CableCarrierConnector.h"

namespace Topology {

Domain CableCarrierConnector::GetDomain() const
{
    return Domain::CableCarrier;
}

double CableCarrierConnector::GetWidth() const
{
    return GetWidthValue();
}

double CableCarrierConnector::GetHeight() const
{
    return GetHeightValue();
}

void CableCarrierConnector::SetWidth(double width)
{
    SetWidthValue(width);
}

void CableCarrierConnector::SetHeight(double height)
{
    SetHeightValue(height);
}

bool CableCarrierConnector::CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                                               MismatchMask* mismatches) const
{
    // A port of another class fails at the cast, and then the mismatch mask is left untouched.
    return CastFrom(other) && Port::CheckCompatibility(other, checks, mismatches);
}

void CableCarrierConnector::WriteConnectedData(ParamStore store)
{
    Port::WriteConnectedData(store);
    const auto partner = CastFrom(GetConnectedPortConst());
    if (!partner) return;
    SetWidthValue(partner->GetWidthValue(), PortData::Connected, store);
    SetHeightValue(partner->GetHeightValue(), PortData::Connected, store);
}

bool CableCarrierConnector::IsConnectionDataOutdated() const
{
    if (Port::IsConnectionDataOutdated()) return true;
    const ConstPortRef partner = GetConnectedPortConst();
    if (!partner) return false;
    // The copy is outdated if it holds a width of 200 while the partner now has 300. A partner of
    // another class counts as outdated before any size is compared.
    return !CastFrom(partner) ||
           !Kelvra::IsEqualWithin(partner->GetWidthValue(), GetWidthValue(PortData::Connected)) ||
           !Kelvra::IsEqualWithin(partner->GetHeightValue(), GetHeightValue(PortData::Connected));
}

}  // namespace Topology
