#pragma once

#include "host/core/Guid.h"
#include "topology/Domain.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Topology {

enum class ConnectionClass : std::int32_t {
    Plain = 1,  ///< The connector sizes of a port row do not count.
    Flanged = 2,
    Socket = 3,  ///< The connection point lies back by the connector width.
};

/// How two ports are joined: flanged, welded and so on. A port row names its type by the GUID.
class ConnectionType {
public:
    /// The type of a port whose row names none that is registered.
    ConnectionType() = default;
    ConnectionType(const VM::Guid& guid, std::string name, ConnectionClass connectionClass,
                   ConnectorClass domain);

    const VM::Guid& GetGuid() const { return guid; }
    const std::string& GetName() const { return name; }
    ConnectionClass GetClass() const { return connectionClass; }
    ConnectorClass GetDomainIndex() const { return domain; }

    bool operator==(const ConnectionType& other) const { return guid == other.guid; }

private:
    VM::Guid guid;
    std::string name;
    ConnectionClass connectionClass = ConnectionClass::Plain;
    ConnectorClass domain = ConnectorClass::Duct;
};

/// Fills the list with the five built-in types. The module start calls it.
void RegisterConnectionTypes();

/// The registered types, in registration order.
const std::vector<ConnectionType>& ConnectionTypeList();

/// The registered type with this GUID, or the default type.
const ConnectionType& FindConnectionType(const VM::Guid& guid);

std::vector<ConnectionType> CollectConnectionTypesOfDomain(ConnectorClass domain);
std::vector<ConnectionType> CollectConnectionTypesOfClass(ConnectorClass domain,
                                                          ConnectionClass connectionClass);

}  // namespace Topology
