#pragma once

#include "geometry/Vector3.h"
#include "host/core/Errors.h"
#include "topology/PortSize.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Topology {
class ConnectionType;
}

namespace CustomContent {

/// The names by which the rules refer to the globals.
namespace Global {
constexpr std::string_view TopLevel = "HXTopLevel";
constexpr std::string_view BottomLevel = "HXBottomLevel";
constexpr std::string_view NumberOfPorts = "NumberOfPorts";

// Each of these four stands for three globals, whose names end in X, Y and Z.
constexpr std::string_view Position = "PortPosition";
constexpr std::string_view RootPosition = "PortRootPosition";
constexpr std::string_view Direction = "PortDirectionVector";
constexpr std::string_view WidthDirection = "PortWidthVector";

constexpr std::string_view Width = "PortWidth";
constexpr std::string_view Height = "PortHeight";
constexpr std::string_view ConnectorClass = "PortConnectorClass";
constexpr std::string_view Shape = "PortShape";
constexpr std::string_view ShapeName = "PortShapeString";
constexpr std::string_view Length = "PortLength";
constexpr std::string_view ConnectionTypeGuid = "PortConnectionTypeGuid";
constexpr std::string_view ConnectionTypeName = "PortConnectionTypeName";
constexpr std::string_view ConnectionTypeStyle = "PortConnectionTypeStyle";
constexpr std::string_view MEPSystem = "PortMEPSystem";
constexpr std::string_view Name = "PortName";
constexpr std::string_view WallThickness = "PortWallThickness";
constexpr std::string_view ConnectorHeight = "PortConnectorHeight";
constexpr std::string_view NominalDiameter = "PortNominalDiameter";
constexpr std::string_view ConnectorDiameter = "PortConnectorDiameter";
constexpr std::string_view ConnectorWidth = "PortConnectorWidth";
constexpr std::string_view Sex = "PortSex";
constexpr std::string_view ConnectorHeightOrDiameter = "PortConnectorHeightOrDiameter";
}  // namespace Global

/// What differs from one generated part to the next: texts by name and port index. A global that is not per
/// port has index 0.
class LumoCreatorGlobals {
public:
    static constexpr int MaxPorts = 18;

    /// An index out of range is refused and leaves the table as it was.
    ErrorCode Set(std::string_view name, int index, std::string text);
    ErrorCode SetInt(std::string_view name, int index, std::int32_t value);
    /// Keeps six decimals.
    ErrorCode SetDouble(std::string_view name, int index, double value);

    // These set the several globals that describe one thing.
    void SetVector(std::string_view name, int index, const Kelvra::Vector3& vector);
    void SetShape(int index, Topology::Shape shape);
    void SetConnectionType(int index, const Topology::ConnectionType& type);

    /// Not 0 once a value has been refused.
    ErrorCode GetStatus() const { return status; }
    /// Empty for what has not been set.
    std::string_view Get(std::string_view name, int index) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> values;
    ErrorCode status = NoError;
};

}  // namespace CustomContent
