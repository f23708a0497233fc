#pragma once

#include "host/core/Errors.h"
#include "host/services/ImportRecords.h"
#include "objectmodel/Refs.h"
#include "topology/ConnectionType.h"
#include "topology/Port.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CustomContent {
class LumoCreatorGlobals;
}

namespace IFC {

/// Ports by the ids that the imported file gives them.
using PortTable = std::map<std::string, Topology::PortRef>;

/// Which port of its element a port record describes.
struct PortIdentity {
    std::int32_t number = 0;  ///< From 1, as imported.
    Topology::ConnectorClass connectorClass = Topology::ConnectorClass::Duct;
};

/// Nothing for a record without a port number, or with one in an unknown property set.
std::optional<PortIdentity> IdentifyPort(const IFCMEPPort& port);

/// The record's direction and width made unit and square to each other, as an element's axes are: the width
/// loses its part along the direction. Nothing when either is unusable, or when the width runs along the
/// direction, which leaves the port no cross-section to join another port with.
std::optional<Topology::PortAxes> SquareAxesOf(const IFCMEPPort& port);

/// Turns the port records of an element into port data. The port numbers must be exactly 1 to N, in any
/// order.
class ImportedPorts {
public:
    /// Takes the first registered type of each sort.
    void SetUpConnectionTypes();
    /// Gives every port a plain joint, and a duct port no wall.
    void SetDefaultConnectionTypes(ObjectModel::MEPObject& object) const;

    /// Writes sections and joints into the object's ports, and enters these into the table. Positions are
    /// left to the library part. A failure leaves the object changed.
    ErrorCode ReadPorts(const IFCMEPElement& record, ObjectModel::MEPObject& object, PortTable& table) const;
    /// Describes the ports of a part still to be generated, relative to the record's location, and gives the
    /// port index of each port record.
    ErrorCode ReadPortsIntoGlobals(const IFCMEPElement& record, CustomContent::LumoCreatorGlobals& globals,
                                   std::vector<int>& indices) const;

private:
    const Topology::ConnectionType& GetConnectionType(Topology::ConnectorClass connectorClass,
                                                      bool flanged = false) const;

    Topology::ConnectionType ductConnectionType;
    Topology::ConnectionType pipePlainConnectionType;
    Topology::ConnectionType pipeFlangedConnectionType;
    Topology::ConnectionType cableCarrierConnectionType;
};

}  // namespace IFC
