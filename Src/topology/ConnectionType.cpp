/*
 * Keeps the table of connection types that the lookups search. RegisterConnectionTypes has to run
 * first: it turns the built-in rows into ConnectionType objects and loads their names. Until then
 * the lists are empty and FindConnectionType answers its default. The Collect functions return
 * copies, while ConnectionTypeList and FindConnectionType return references.
 */
#include "topology/ConnectionType.h"

#include "geometry/services/IndexedStrings.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Topology {

namespace {

constexpr int ConnectionTypeNameList = 31653;
// The numbers are indices into the name list, so they must stay in step with it.
enum class TypeName { Flanged = 1, SimpleBody = 2, Welded = 3 };

struct BuiltInType {
    const char* guid;
    TypeName name;
    ConnectionClass connectionClass;
    ConnectorClass domain;
};

using enum ConnectionClass;
using enum ConnectorClass;

// Flanged duct and flanged pipe share a name but have their own guids, so a guid identifies a type
// and a name does not.
constexpr BuiltInType BuiltInTypes[] = {
    {"{51E5E5B4-48F3-4E61-958F-DF9D168056B0}", TypeName::Flanged, Flanged, Duct},
    {"{179FC42C-A611-4465-9DF4-9926B7C64A8E}", TypeName::SimpleBody, Plain, Duct},
    {"{6673ACFC-285D-4CE0-8F7B-07AF1318B092}", TypeName::Flanged, Flanged, Pipe},
    {"{B58525F9-A8D8-454D-A768-BF66DE95BC32}", TypeName::Welded, Plain, Pipe},
    {"{81BB1508-D83E-4135-B070-0A5A77E5D5B3}", TypeName::SimpleBody, Plain, CableCarrier},
};

std::vector<ConnectionType> registeredTypes;

}  // namespace

ConnectionType::ConnectionType(const VM::Guid& guid, std::string name, ConnectionClass connectionClass,
                               ConnectorClass domain)
    : guid(guid), name(std::move(name)), connectionClass(connectionClass), domain(domain)
{
}

void RegisterConnectionTypes()
{
    // A second call would otherwise append the five types again and could move the entries that
    // callers refer to.
    if (!registeredTypes.empty()) return;
    for (const BuiltInType& type : BuiltInTypes) {
        registeredTypes.emplace_back(VM::Guid(type.guid),
                                     LoadIndexedString(ConnectionTypeNameList, type.name),
                                     type.connectionClass, type.domain);
    }
}

const std::vector<ConnectionType>& ConnectionTypeList()
{
    return registeredTypes;
}

const ConnectionType& FindConnectionType(const VM::Guid& guid)
{
    // Static, because the function may return a reference to it.
    static const ConnectionType defaultType;
    const auto found = std::ranges::find(registeredTypes, guid, &ConnectionType::GetGuid);
    return found != registeredTypes.end() ? *found : defaultType;
}

std::vector<ConnectionType> CollectConnectionTypesOfDomain(ConnectorClass domain)
{
    std::vector<ConnectionType> types;
    std::ranges::copy_if(registeredTypes, std::back_inserter(types),
                         [&](const ConnectionType& type) { return type.GetDomainIndex() == domain; });
    return types;
}

std::vector<ConnectionType> CollectConnectionTypesOfClass(ConnectorClass domain,
                                                          ConnectionClass connectionClass)
{
    // Pipe with Plain first yields the two pipe types, and then just the welded one is left.
    std::vector<ConnectionType> types = CollectConnectionTypesOfDomain(domain);
    std::erase_if(types, [&](const ConnectionType& type) { return type.GetClass() != connectionClass; });
    return types;
}

}  // namespace Topology
