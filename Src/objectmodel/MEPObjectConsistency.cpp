// Keeping an element's copy of its partners' values, and checking an object against its element.

#include "objectmodel/MEPObject.h"

#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"
#include "topology/CableCarrierConnector.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"

#include <algorithm>

namespace ObjectModel {

using Topology::ConstPortRef;

namespace {

// Gives the array one row per port and PortColumn::Count columns, in whichever store the caller
// names. Both methods that bring the partners' data up to date call it before they go through the
// ports.
void MakeRoomForConnectedData(MEPObject& object, ParamStore store)
{
    EnsureArrayParamSize(object.Self(), Param::NumConnectedConnectionData, object.GetPortCount(),
                         Topology::PortColumn::Count, store);
}

bool HasAPortForEachRow(const MEPObject& object)
{
    return GetIntParam(object.GetAddParPtr(), Param::NumberConnections) == object.GetPortCount();
}

// Tests the port's real type against the connector class it reports. A class outside the three
// cases passes, so an unlisted value is not treated as a mismatch here.
bool IsOfTheClassInItsRow(const ConstPortRef& port)
{
    switch (port->GetConnectorClass()) {
    case Topology::ConnectorClass::Duct: return Ledra::Is<Topology::DuctConnector>(port);
    case Topology::ConnectorClass::Pipe: return Ledra::Is<Topology::PipeConnector>(port);
    case Topology::ConnectorClass::CableCarrier: return Ledra::Is<Topology::CableCarrierConnector>(port);
    }
    return true;
}

}  // namespace

// Works on the stored parameters and marks the element as modified, whereas
// RefreshConnectedConnectionData uses the run-time store and leaves the element unmarked.
// Regeneration happens once, after the last port.
void MEPObject::UpdateConnectedConnectionData()
{
    MakeRoomForConnectedData(*this, ParamStore::Stored);
    for (const PortRef& port : GetPorts()) port->UpdateConnectedData();
    Regenerate();
    GetSymbol().Modify();
}

void MEPObject::RefreshConnectedConnectionData()
{
    MakeRoomForConnectedData(*this, ParamStore::RunTime);
    for (const PortRef& port : GetPorts()) port->RefreshConnectedData();
    Regenerate();
}

bool MEPObject::IsConnectionDataOutdated() const
{
    const auto connectedData = GetParamType(GetAddParPtr(), Param::NumConnectedConnectionData);
    // Spare rows are accepted: three ports with five rows pass this test, while five ports with
    // three rows count as outdated. The test for a missing array has to come before the access to
    // its rows.
    if (!HasAPortForEachRow(*this) || !connectedData || connectedData->rows < GetPortCount()) return true;
    return std::ranges::any_of(GetConstPorts(),
                               [](const ConstPortRef& port) { return port->IsConnectionDataOutdated(); });
}

bool MEPObject::HasMatchingPortClasses() const
{
    return HasAPortForEachRow(*this) && std::ranges::all_of(GetConstPorts(), IsOfTheClassInItsRow);
}

// UnknownPart is returned only when every other requested check has passed but no type could be
// created, so a mismatch found on the way takes precedence. The partners' values are compared only
// if checks.connectedData asks for it.
Consistency MEPObject::CheckConsistency(const Topology::ConsistencyChecks& checks,
                                        IFC::TypeCacheFlag* cacheFlag) const
{
    using enum Consistency;
    const auto element = GetConstSymbol();
    if (!element || !element->IsExtended()) return Inconsistent;
    if (!HostApi::LibraryServices().GetToolOfUnID(element->GetCreatorToolUnID())) return Inconsistent;

    const auto type = IFC::CreateTypeOfLibraryPart(element->GetLibPartId().GetUnId(), cacheFlag);
    if (type && type->GetMEPClassInfo() != GetClassInfo()) return Inconsistent;
    if (!HasMatchingPortClasses()) return Inconsistent;

    for (const ConstPortRef& port : GetConstPorts()) {
        if (!port->CheckConsistency({.compatibility = checks.compatibility})) return Inconsistent;
    }
    if (checks.connectedData && IsConnectionDataOutdated()) return Inconsistent;
    return type ? Consistent : UnknownPart;
}

// UnknownPart gives false here, just like Inconsistent. A caller that has to tell the two apart
// needs CheckConsistency.
bool MEPObject::IsConsistent(const Topology::ConsistencyChecks& checks, IFC::TypeCacheFlag* cacheFlag) const
{
    return CheckConsistency(checks, cacheFlag) == Consistency::Consistent;
}

}  // namespace ObjectModel
