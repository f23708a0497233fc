#pragma once

#include <cstdint>

namespace Topology {

/// The trade of an element, a port or a route. The codes are bits, so a MEP system can serve several.
enum class Domain : std::int32_t { None = 0, Duct = 1, Pipe = 2, CableCarrier = 4 };

/// The domain index: how port rows, connection types and the user's lists number the domains.
enum class ConnectorClass : std::int32_t { Duct = 1, Pipe = 2, CableCarrier = 3 };

constexpr Domain DomainIndexToCode(ConnectorClass index)
{
    switch (index) {
    case ConnectorClass::Duct: return Domain::Duct;
    case ConnectorClass::Pipe: return Domain::Pipe;
    case ConnectorClass::CableCarrier: return Domain::CableCarrier;
    }
    return Domain::None;
}

/// An unknown code counts as duct.
constexpr ConnectorClass DomainCodeToIndex(Domain code)
{
    switch (code) {
    case Domain::Pipe: return ConnectorClass::Pipe;
    case Domain::CableCarrier: return ConnectorClass::CableCarrier;
    default: return ConnectorClass::Duct;
    }
}

}  // namespace Topology
