/*
 * Reads the port records of an element and writes them either into the ports of an existing object
 * or into the globals from which a part is generated. Both ways first read the whole list, so a
 * wrong number or an unknown shape is refused before anything is written. Section sizes are judged
 * only during writing, so a later failure can leave earlier ports written. The connection types
 * must have been set up beforehand, as both ways hand them out.
 */
#include "ifc/ImportedPorts.h"

#include "customcontent/LumoCreatorGlobals.h"
#include "geometry/HostCoords.h"
#include "geometry/Tolerance.h"
#include "ifc/RecordValues.h"
#include "objectmodel/MEPObject.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"

#include <algorithm>
#include <array>

namespace IFC {
namespace {

using namespace Topology;
using CustomContent::LumoCreatorGlobals;
namespace Global = CustomContent::Global;

/// The property set that holds a port's number says its class, and so the group that holds its sizes.
struct PortGroup {
    std::string_view propertySet;
    ConnectorClass connectorClass;
    std::string_view sizeGroup;
};

// Searched from both sides: by property set to learn a port's class, then by class to find its
// sizes. A class taken from this table is therefore sure to be found again.
constexpr std::array<PortGroup, 3> PortGroups{{
    {"Pset_DistributionPortDuct", ConnectorClass::Duct, "MEPPortDuct"},
    {"Pset_DistributionPortPipe", ConnectorClass::Pipe, "MEPPortPipe"},
    {"???", ConnectorClass::CableCarrier, "MEPPortCableCarrier"},  // the host's own spelling
}};

constexpr std::string_view PortNumberSuffix = "PortNumber";
constexpr std::string_view PipeJoint = "Pset_DistributionPortPipe.ConnectionType";

/// What a port record says. Of two values with one name the later counts.
struct PortValues {
    // Points into the record, which must outlive these values.
    const IFCMEPPort* source = nullptr;
    // From 0, one less than the imported number.
    int index = 0;
    ConnectorClass connectorClass = ConnectorClass::Duct;
    SectionValues section;
    std::optional<double> length;
    // Of pipes only
    std::optional<bool> flanged;
    std::optional<double> connectorDiameter;
    std::optional<double> connectorWidth;
};

// Keeps three decimals: 0.04831 becomes 0.048.
double RoundToMillimetres(double size)
{
    return Kelvra::RoundToDecimals(size, /*decimals=*/3);
}

/// False for an unknown shape.
bool TakeValue(PortValues& values, std::string_view attribute, const IFCParameter& parameter)
{
    // A name without a shape code leaves the shape empty, and the false result refuses the whole
    // element.
    if (attribute == "ProfileShape")
        return (values.section.shape = ShapeCodeOfName(parameter.textValue)).has_value();

    if (attribute == "Length") values.length = parameter.realValue;
    if (values.connectorClass == ConnectorClass::Pipe) {
        // A pipe has one size across, which is kept as the section's width; its height stays
        // empty.
        if (attribute == "OuterDiameter") values.section.width = parameter.realValue;
        if (attribute == "ConnectorDiameter")
            values.connectorDiameter = RoundToMillimetres(parameter.realValue);
        if (attribute == "ConnectorWidth") values.connectorWidth = parameter.realValue;
    } else {
        if (attribute == "NominalWidth") values.section.width = parameter.realValue;
        if (attribute == "NominalHeight") values.section.height = parameter.realValue;
    }
    // Attributes not named above are passed over and refuse nothing.
    return true;
}

std::optional<PortValues> ReadPortValues(const IFCMEPPort& port, const PortIdentity& identity)
{
    PortValues values{&port, identity.number - 1, identity.connectorClass};
    // Dereferenced unchecked below, since IdentifyPort gives only classes that stand in the table.
    const auto group = std::ranges::find(PortGroups, identity.connectorClass, &PortGroup::connectorClass);
    const std::string prefix = QualifiedName(group->sizeGroup, "");

    for (const IFCParameter& parameter : port.parameters) {
        // Three states matter: "Flanged" gives true, other text gives false, and a missing
        // parameter leaves the value empty, so that ReadPorts keeps the default joint.
        const std::string_view name = parameter.name;
        if (name == PipeJoint && identity.connectorClass == ConnectorClass::Pipe)
            values.flanged = parameter.textValue == "Flanged";
        if (name.starts_with(prefix) && !TakeValue(values, name.substr(prefix.size()), parameter))
            return std::nullopt;
    }
    // Width and height are not judged here but by the two WriteSizes. A missing length is judged
    // as 0.0.
    const bool usable = IsUsable(values.length.value_or(0.0)) && IsUsableSize(values.connectorDiameter) &&
                        IsUsableSize(values.connectorWidth);
    return usable ? std::optional(values) : std::nullopt;
}

/// In the order of the record.
std::optional<std::vector<PortValues>> ReadAllPortValues(const IFCMEPElement& record)
{
    std::vector<PortValues> all;
    // N distinct numbers between 1 and N leave no gap. Records numbered 3, 1, 2 give the indices
    // 2, 0, 1; the numbers 1, 1, 3 fail at the second 1, and 1, 2, 4 fail because 4 exceeds 3.
    std::vector<bool> taken(record.ports.size());
    for (const IFCMEPPort& port : record.ports) {
        const std::optional<PortIdentity> identity = IdentifyPort(port);
        // Must precede the use of the index, which would otherwise reach outside `taken`.
        if (!identity || identity->number < 1 || identity->number > std::ssize(taken)) return std::nullopt;

        const std::optional<PortValues> values = ReadPortValues(port, *identity);
        if (!values || taken[values->index]) return std::nullopt;
        taken[values->index] = true;
        all.push_back(*values);
    }
    return all;
}

bool WriteSizes(const PortValues& values, const PortRef& port)
{
    if (!values.section.ApplyTo(*port, values.connectorClass == ConnectorClass::Duct)) return false;
    if (values.length) port->SetLength(*values.length);
    // TakeValue fills these two for pipes only, so ducts and cable carriers are done here.
    if (!values.connectorDiameter && !values.connectorWidth) return true;

    const auto pipe = PipeConnector::CastFrom(port);
    if (!pipe) return false;
    if (values.connectorDiameter) pipe->SetConnectorHeightOrDiameter(*values.connectorDiameter);
    if (values.connectorWidth) pipe->SetConnectorWidth(*values.connectorWidth);
    return true;
}

// Counterpart for a part still to be generated. There is no port yet to apply the section to, so
// width and height are checked here.
bool WriteSizes(const PortValues& values, LumoCreatorGlobals& globals)
{
    const auto& [shape, width, height] = values.section;
    if (!IsUsableSize(width) || !IsUsableSize(height)) return false;

    // A size that the record lacks is not written, so the global keeps the value it had.
    const auto set = [&](std::string_view name, const std::optional<double>& size) {
        if (size) globals.SetDouble(name, values.index, *size);
    };
    if (shape) globals.SetShape(values.index, *shape);
    set(Global::Width, width);
    set(Global::Height, height);
    set(Global::Length, values.length);
    set(Global::ConnectorDiameter, values.connectorDiameter);
    set(Global::ConnectorHeightOrDiameter, values.connectorDiameter);
    set(Global::ConnectorWidth, values.connectorWidth);
    return true;
}

/// The imported position is the connector's root; the port lies the connection length beyond it.
bool WriteGeometry(const PortValues& values, const VM::Coord3& location, LumoCreatorGlobals& globals)
{
    const IFCMEPPort& port = *values.source;
    const std::optional<PortAxes> axes = SquareAxesOf(port);
    if (!IsUsable(port.position) || !axes) return false;

    // With the element at (10, 0, 3), a port at (12, 0, 3) pointing along (1, 0, 0) and a length
    // of 0.05, the root is (2, 0, 0) and the position (2.05, 0, 0). Without a length the two
    // coincide.
    const Kelvra::Vector3 root = Kelvra::ToPoint(port.position) - Kelvra::ToPoint(location);
    globals.SetVector(Global::Position, values.index, root + axes->direction * values.length.value_or(0.0));
    globals.SetVector(Global::RootPosition, values.index, root);
    globals.SetVector(Global::Direction, values.index, axes->direction);
    globals.SetVector(Global::WidthDirection, values.index, axes->widthDirection);
    return true;
}

}  // namespace

std::optional<PortAxes> SquareAxesOf(const IFCMEPPort& port)
{
    if (!IsUsable(port.direction) || !IsUsable(port.widthDirection)) return std::nullopt;

    // Made unit before they are judged, so that only the way they point counts and not their length.
    const Kelvra::Vector3 direction = Kelvra::ToVector(port.direction).Normalized();
    const Kelvra::Vector3 width = Kelvra::ToVector(port.widthDirection).Normalized();
    // Takes away the part of the width along the direction. For direction (1, 0, 0) and width (1,
    // 1, 0), the unit width (0.707, 0.707, 0) leaves (0, 0.707, 0), which is made (0, 1, 0).
    const Kelvra::Vector3 across = width - direction * width.Dot(direction);
    if (direction.IsZero() || across.IsZero()) return std::nullopt;
    return PortAxes{direction, across.Normalized()};
}

std::optional<PortIdentity> IdentifyPort(const IFCMEPPort& port)
{
    // The first parameter with this ending decides, even if its property set turns out to be
    // unknown.
    const auto number = std::ranges::find_if(port.parameters, [](const IFCParameter& parameter) {
        return parameter.name.ends_with(PortNumberSuffix);
    });
    if (number == port.parameters.end()) return std::nullopt;

    const auto group = std::ranges::find(PortGroups, GroupOfName(number->name, PortNumberSuffix.size()),
                                         &PortGroup::propertySet);
    if (group == PortGroups.end()) return std::nullopt;
    // The number is passed on as it came; ReadAllPortValues checks its range.
    return PortIdentity{number->intValue, group->connectorClass};
}

void ImportedPorts::SetUpConnectionTypes()
{
    const auto takeFirst = [](ConnectionType& type, ConnectorClass domain, ConnectionClass connectionClass) {
        const std::vector<ConnectionType> registered = CollectConnectionTypesOfClass(domain, connectionClass);
        // Where nothing is registered, the member keeps its earlier value.
        if (!registered.empty()) type = registered.front();
    };
    takeFirst(ductConnectionType, ConnectorClass::Duct, ConnectionClass::Plain);
    takeFirst(pipePlainConnectionType, ConnectorClass::Pipe, ConnectionClass::Plain);
    takeFirst(pipeFlangedConnectionType, ConnectorClass::Pipe, ConnectionClass::Flanged);
    takeFirst(cableCarrierConnectionType, ConnectorClass::CableCarrier, ConnectionClass::Plain);
}

const ConnectionType& ImportedPorts::GetConnectionType(ConnectorClass connectorClass, bool flanged) const
{
    if (connectorClass == ConnectorClass::Pipe)
        return flanged ? pipeFlangedConnectionType : pipePlainConnectionType;
    // Whatever is neither pipe nor duct gets the type for cable carriers. The flange counts for
    // pipes alone.
    return connectorClass == ConnectorClass::Duct ? ductConnectionType : cableCarrierConnectionType;
}

// Has to run before ReadPorts, which replaces the joint only where the record states one.
void ImportedPorts::SetDefaultConnectionTypes(ObjectModel::MEPObject& object) const
{
    for (const PortRef& port : object.GetPorts()) {
        if (const auto duct = DuctConnector::CastFrom(port)) duct->SetWallThickness(0.0);
        port->SetConnectionType(GetConnectionType(DomainCodeToIndex(port->GetDomain())));
    }
}

ErrorCode ImportedPorts::ReadPorts(const IFCMEPElement& record, ObjectModel::MEPObject& object,
                                   PortTable& table) const
{
    const auto all = ReadAllPortValues(record);
    // The numbers are known to be 1 to N, so equal counts mean that each port of the object has
    // exactly one record.
    if (!all || std::ssize(*all) != object.GetPortCount()) return ErrBadData;

    for (const PortValues& values : *all) {
        const PortRef port = object.GetPort(values.index);
        if (!port || port->GetConnectorClass() != values.connectorClass) return ErrBadData;
        if (values.flanged)
            port->SetConnectionType(GetConnectionType(values.connectorClass, *values.flanged));
        if (!WriteSizes(values, port)) return ErrBadData;
        // An id already in the table keeps its first port, as emplace does not overwrite.
        table.emplace(values.source->globalId, port);
    }
    return NoError;
}

ErrorCode ImportedPorts::ReadPortsIntoGlobals(const IFCMEPElement& record, LumoCreatorGlobals& globals,
                                              std::vector<int>& indices) const
{
    const auto all = ReadAllPortValues(record);
    if (!all) return ErrBadData;

    globals.SetInt(Global::NumberOfPorts, 0, static_cast<std::int32_t>(all->size()));
    for (const PortValues& values : *all) {
        globals.SetInt(Global::ConnectorClass, values.index,
                       static_cast<std::int32_t>(values.connectorClass));
        globals.SetConnectionType(values.index,
                                  GetConnectionType(values.connectorClass, values.flanged.value_or(false)));
        if (!WriteSizes(values, globals) || !WriteGeometry(values, record.location, globals))
            return ErrBadData;
        // The setters' results are not looked at one by one; the status is asked for once per
        // port.
        if (const ErrorCode error = globals.GetStatus()) return error;
        // Follows the order of the records: numbers 2, 1 give 1, 0. After a failure the list holds
        // only the ports before it.
        indices.push_back(values.index);
    }
    return NoError;
}

}  // namespace IFC
