#pragma once

#include "objectmodel/Refs.h"
#include "topology/Domain.h"

namespace Topology {

/// A new port without an owner; null for an unknown class.
PortRef CreateConnector(ConnectorClass connectorClass);

}  // namespace Topology
