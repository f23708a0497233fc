#include "topology/ConnectorFactory.h"

#include "topology/CableCarrierConnector.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"

namespace Topology {

PortRef CreateConnector(ConnectorClass connectorClass)
{
    switch (connectorClass) {
    case ConnectorClass::Duct: return Ledra::New<DuctConnector>();
    case ConnectorClass::Pipe: return Ledra::New<PipeConnector>();
    case ConnectorClass::CableCarrier: return Ledra::New<CableCarrierConnector>();
    }
    return nullptr;
}

}  // namespace Topology
