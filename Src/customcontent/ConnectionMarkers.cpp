/*
 * Turns selected marker objects into the port description of a new custom part. Each marker is
 * read by lending it to a short-lived MEP object, which is deleted again after reading; only the
 * references to the markers are kept. CollectSelection has to come first, since the domain, the
 * in-line test and the globals are all worked out from the list it leaves.
 */
#include "customcontent/ConnectionMarkers.h"

#include "customcontent/LumoCreatorGlobals.h"
#include "host/elements/SelElemTable.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/devices/FlowDevice.h"
#include "topology/ConnectionType.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"

#include <exception>
#include <string>

namespace CustomContent {
namespace {

using BexelElem::Symb;
using Kelvra::BasicPoint;
using Kelvra::IsEqualWithin;
using namespace Topology;

constexpr VM::Guid MarkerPart("7000019C-0C91-4D46-A3C2-38ACD364C33F");

/// An MEP object that is lent to a marker for as long as its port is read.
class TemporaryMEPElement {
public:
    explicit TemporaryMEPElement(const Ledra::Ref<Symb>& marker)
    {
        try {
            // A marker with no port or with two ends up like one that cannot be read: `port` stays
            // null, and that is the one sign callers test.
            if (!marker || object->SetSymbol(marker) != NoError) return;
            object->CreatePorts();
            if (object->GetPortCount() == 1) port = object->GetConstPort(0);
        } catch (const std::exception&) {
            port = nullptr;  // a marker that cannot be read is no marker
        }
    }
    TemporaryMEPElement(const TemporaryMEPElement&) = delete;
    TemporaryMEPElement& operator=(const TemporaryMEPElement&) = delete;
    /// Only the object goes: `DeleteElement` would take the user's marker with it.
    ~TemporaryMEPElement() { Ledra::Delete(object); }

    /// Null unless the marker has exactly one port.
    const ConstPortRef& GetPort() const { return port; }
    BasicPoint GetRoot() const { return object->LocalToWorldPoint(object->GetPositionOrigin()); }

private:
    ObjectModel::MEPObjectRef object = Ledra::New<ObjectModel::FlowEquipment>();
    ConstPortRef port;
};

/// A cable carrier has none.
double GetWallThickness(const ConstPortRef& port)
{
    if (port->GetDomain() == Domain::CableCarrier) return 0.0;
    // The thickness is looked up in the owner's connection data, in the row that belongs to the
    // port's index.
    return ObjectModel::GetNumArrayParam(port->GetOwner()->GetAddParPtr(),
                                         ObjectModel::Param::NumConnectionData, RowOfPort(port->GetIndex()),
                                         PortColumn::WallThickness);
}

// The size goes to the global of its own kind and 0 to the other: a duct connector of 0.05 gives
// height 0.05 and diameter 0, a pipe connector the reverse, and both give 0.05 as
// height-or-diameter. A port with neither connector gets zeros, an empty nominal diameter and the
// sex None, so values are set in every case.
void FillConnectorGlobals(LumoCreatorGlobals& globals, int index, const ConstPortRef& port)
{
    const bool isDuct = IsDuctConnectorRef(port);
    const auto pipe = PipeConnector::CastFrom(port);
    const double connectorSize = isDuct || pipe ? port->GetConnectorHeightOrDiameter() : 0.0;

    globals.SetDouble(Global::WallThickness, index, GetWallThickness(port));
    globals.SetDouble(Global::ConnectorHeight, index, isDuct ? connectorSize : 0.0);
    globals.Set(Global::NominalDiameter, index, pipe ? pipe->GetNominalDiameter() : std::string());
    globals.SetDouble(Global::ConnectorDiameter, index, pipe ? connectorSize : 0.0);
    globals.SetDouble(Global::ConnectorWidth, index, pipe ? pipe->GetConnectorWidth() : 0.0);
    globals.SetInt(Global::Sex, index,
                   static_cast<std::int32_t>(pipe ? pipe->GetConnectorSex() : ConnectorSex::None));
    globals.SetDouble(Global::ConnectorHeightOrDiameter, index, connectorSize);
}

// Positions are made relative to `origin`, while directions go in unchanged, as moving the origin
// does not turn them.
void FillPortGlobals(LumoCreatorGlobals& globals, const BasicPoint& origin, int index,
                     const TemporaryMEPElement& element)
{
    const ConstPortRef& port = element.GetPort();
    globals.SetVector(Global::Position, index, port->GetPosition() - origin);
    globals.SetVector(Global::RootPosition, index, element.GetRoot() - origin);
    globals.SetVector(Global::Direction, index, port->GetDirection());
    globals.SetVector(Global::WidthDirection, index, port->GetWidthDirection());
    globals.SetDouble(Global::Width, index, port->GetWidth());
    globals.SetDouble(Global::Height, index, port->GetHeight());
    globals.SetInt(Global::ConnectorClass, index, static_cast<std::int32_t>(port->GetConnectorClass()));
    globals.SetShape(index, port->GetShape());
    globals.SetDouble(Global::Length, index, port->GetLength());
    globals.SetConnectionType(index, port->GetConnectionType());
    globals.SetInt(Global::MEPSystem, index, port->GetSystemIndex());
    globals.Set(Global::Name, index, port->GetName());
    FillConnectorGlobals(globals, index, port);
}

}  // namespace

void ConnectionMarkers::CollectSelection(const Elvo::SelElemTable& selection)
{
    markers.clear();
    for (const auto& element : selection.GetElements(ObjectModel::GetSymbolTypeId())) {
        const auto marker = Ledra::DynamicCast<Symb>(element);
        if (!marker || marker->GetLibPartId().GetUnId().main != MarkerPart) continue;
        // Left out are symbols that already belong to an MEP object, and those that do not yield
        // exactly one port.
        if (ObjectModel::MEPObjectOfSymbol(marker) || !TemporaryMEPElement(marker).GetPort()) continue;

        markers.push_back(marker);
        if (std::ssize(markers) == LumoCreatorGlobals::MaxPorts) break;
    }
}

Domain ConnectionMarkers::GetDomain() const
{
    // `None` stands both for nothing seen yet and for no agreement, so the loop must stop at the
    // first mismatch. Without the break, duct, pipe, duct would fall to None at the second marker
    // and return to duct at the third.
    Domain shared = Domain::None;
    for (const auto& marker : markers) {
        const TemporaryMEPElement element(marker);
        if (const ConstPortRef& port = element.GetPort())
            shared = shared == Domain::None || shared == port->GetDomain() ? port->GetDomain() : Domain::None;
        if (shared == Domain::None) break;
    }
    return shared;
}

bool ConnectionMarkers::HasTwoPortsInLine() const
{
    // The size test guards both indexings. The two temporary objects live until the whole
    // expression is done, so the port references stay valid during the comparison.
    return markers.size() == 2 && ArePortsInLine(TemporaryMEPElement(markers[0]).GetPort(),
                                                 TemporaryMEPElement(markers[1]).GetPort());
}

ErrorCode ConnectionMarkers::FillGlobals(LumoCreatorGlobals& globals, const BasicPoint& origin,
                                         std::vector<BasicPoint>& points) const
{
    points.clear();
    globals.SetInt(Global::NumberOfPorts, 0, static_cast<std::int32_t>(markers.size()));
    for (int index = 0; index < std::ssize(markers); ++index) {
        const TemporaryMEPElement element(markers[index]);
        // On this return `points` holds just the ports before the failing one, so callers must go
        // by the error code.
        if (!element.GetPort()) return ErrBadData;
        FillPortGlobals(globals, origin, index, element);
        points.push_back(Kelvra::ToPoint(element.GetPort()->GetPosition() - origin));
    }
    return globals.GetStatus();
}

bool ArePortsInLine(const ConstPortRef& a, const ConstPortRef& b)
{
    if (!a || !b) return false;

    const Kelvra::Vector3 outward = a->GetDirection();
    // With `a` at x = 0 facing +x, `b` must lie behind it: at x = -5 and facing -x, the directions
    // add up to zero and the dot product is -5. With `b` at x = 5 the product is +5: the ports
    // face each other, and the test fails.
    const Kelvra::Vector3 toOther = b->GetPosition() - a->GetPosition();
    const bool backToBack = (outward + b->GetDirection()).IsNotLongerThan(Kelvra::Tolerance) &&
                            toOther.IsParallel(outward) && Kelvra::IsNegativeWithin(outward.Dot(toOther));
    return backToBack && a->GetSize() == b->GetSize() && a->GetDomain() == b->GetDomain() &&
           IsEqualWithin(GetWallThickness(a), GetWallThickness(b));
}

double GetPartLevel(RuleType type, std::span<const BasicPoint> points)
{
    const bool inLine = type == RuleType::DuctInlineFlowDevice || type == RuleType::PipeInlineFlowDevice;
    // The test for no points also keeps the division below from dividing by zero.
    if (!inLine || points.empty()) return 0.0;

    // Ports at heights 2 and 3 give a level of 2.5.
    double sum = 0.0;
    for (const BasicPoint& point : points) sum += point.z;
    return sum / static_cast<double>(points.size());
}

}  // namespace CustomContent
