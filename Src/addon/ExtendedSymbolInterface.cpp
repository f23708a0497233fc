/*
 * Answers the host's calls about single elements by finding the MEP object behind a symbol and
 * passing the work to it or to a specialised class. Copies and changes are only recorded in the
 * shared ConnectionTracker, which MEPCallbackSet drives later; creation, default settings and
 * placement build or replace objects at once. The system hooks all read the system index of the
 * object's ports, either as an attribute key or as a plain number. The class keeps no state of its
 * own, so what has to last between calls lives in the tracker, the merge processor and Adjust.
 */
#include "addon/ExtendedSymbolInterface.h"

#include "addon/reactions/ConnectionTracker.h"
#include "addon/reactions/MellonMergeProcessor.h"
#include "addon/reactions/SystemReapplication.h"
#include "addon/reactions/refitting/Adjust.h"
#include "addon/reactions/refitting/Intersect.h"
#include "editing/TactoPaletteModifier.h"
#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/elements/Attributes.h"
#include "host/elements/NeigData.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/services/HostServices.h"
#include "objectmodel/ExtendedDataWrapper.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/parameters/ParamNames.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/Attributes.h"
#include "utility/library/LegacyPartTest.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace AddOn {
namespace {

using namespace ObjectModel;
using Topology::ConstPortRef;
using Topology::PortRef;

/// What ties an element to its neighbours, and the state of its settings pages.
constexpr std::array ConnectionParameters{
    Param::CurrentPage,       Param::PageIndexes,      Param::CurrentConnection,
    Param::NumberConnections, Param::ConnectionInfo,   Param::Connections,
    Param::NumConnectionData, Param::AddedConnections, Param::NumConnectedConnectionData,
};

// Callers loop over the result without testing the symbol's object, so a symbol that has none must
// come back as an empty list.
std::vector<ConstPortRef> GetPortsOf(const Ledra::ConstRef<BexelElem::Symb>& symbol)
{
    return MEPObject::GetConstPortsOf(MEPObjectOfSymbol(symbol));
}

// Gives the port's system the form in which the host's conversion tables and attribute sets are
// keyed.
AttributeKey GetSystemKey(const ConstPortRef& port)
{
    return {BexelAttr::idMEPSystem, port->GetSystemIndex()};
}

Subtype GetCreatorSubtype(const BexelElem::Symb& element)
{
    const auto tool = HostApi::LibraryServices().GetToolOfUnID(element.GetCreatorToolUnID());
    return tool ? static_cast<Subtype>(tool->GetSubtype()) : Subtype::None;
}

// Deletes the object with its ports, but first tells the tracker who was connected. The neighbours
// are reachable only through the ports, so each one is recorded before its port is deleted.
void DiscardObject(const MEPObjectRef& object)
{
    ConnectionTracker& tracker = ConnectionTracker::Instance();
    // The ports go one by one below, and the seat's index with them.
    if (const auto takeOff = TakeOff::CastFrom(object)) {
        if (const PortRef seat = Topology::Port::GetConnectedPortOf(takeOff->GetSecondPort()))
            tracker.RecordVacatedSidePort(seat);
    }
    for (const PortRef& port : object->GetPorts()) {
        if (const MEPObjectRef neighbour = port->GetConnectedOwner())
            tracker.RecordReplacedNeighbour(neighbour);
        object->RemovePort(port);
        Ledra::Delete(port);
    }
    Ledra::Delete(object);
}

// Pairs each port with its new system index from the table. Old and new index must both be
// positive: with 4 mapped to 9, a port on system 4 yields the pair (port, 9), while 0 to 9 or 4 to
// 0 yields nothing.
std::vector<Utility::PortSystemPair> GetRenumberedSystems(const MEPObject& object,
                                                          const AttributeConversionTable& table)
{
    std::vector<Utility::PortSystemPair> pairs;
    for (const ConstPortRef& port : object.GetConstPorts()) {
        const auto entry = table.find(GetSystemKey(port));
        if (entry != table.end() && entry->first.index > 0 && entry->second > 0)
            pairs.push_back({port, entry->second});
    }
    return pairs;
}

// A table may map an index to itself; 4 to 4 gives a pair, but no change.
bool ChangesSystem(const Utility::PortSystemPair& pair)
{
    return pair.systemIndex != pair.port->GetSystemIndex();
}

}  // namespace

ExtendedSymbolInterface& ExtendedSymbolInterface::Instance()
{
    static ExtendedSymbolInterface hooks;
    return hooks;
}

ErrorCode ExtendedSymbolInterface::WriteElementData(VM::OChannel& channel, const VM::Guid& subtype)
{
    return ExtendedDataWrapper(subtype).Write(channel);
}

ErrorCode ExtendedSymbolInterface::ReadElementData(VM::IChannel& channel)
{
    return ExtendedDataWrapper().Read(channel);
}

// Only the copy must have an MEP object. The lookup for the source is passed on unchecked, beside
// the notice's own hasSource flag.
void ExtendedSymbolInterface::RecordCopiedElement(const SymbolRef& symbol, const ConstSymbolRef& source,
                                                  CopyNotice notice)
{
    if (const MEPObjectRef object = MEPObjectOfSymbol(symbol))
        ConnectionTracker::Instance().RecordCopy(object, MEPObjectOfSymbol(source), notice.hasSource,
                                                 notice.handBack);
}

// Replaces the object that the symbol already carries by one of the creating tool's subtype, built
// on the same symbol from the given settings. A symbol without an object is left alone. The old
// object has to be discarded first, while its connections can still be reported.
void ExtendedSymbolInterface::OnElementCreated(const BexelElem::SymbDefault& origin, const SymbolRef& symbol)
{
    const MEPObjectRef former = MEPObjectOfSymbol(symbol);
    if (!former) return;
    DiscardObject(former);

    const CreationOptions options{.settings = &origin, .element = symbol};
    // The symbol already exists and came in through the options, so only the object is added. If
    // none can be made, the symbol loses its MEP mark, since its former object is already gone.
    if (const MEPObjectRef object = MEPObject::CreateElement(GetCreatorSubtype(*symbol), options))
        object->AddToProject(/*withElement=*/false);
    else
        UnmarkMEPSymbol(symbol);
}

void ExtendedSymbolInterface::RecordChangedElement(const SymbolRef& symbol)
{
    if (const MEPObjectRef object = MEPObjectOfSymbol(symbol))
        ConnectionTracker::Instance().RecordChange(object);
}

// Works on a temporary clone, so the original and its connections stay as they are. The clone has
// to live until SetFromElement has read its symbol, and is deleted afterwards because AddToProject
// made it a real element.
void ExtendedSymbolInterface::SetDefaultFromElement(BexelElem::SymbDefault& target,
                                                    const ConstSymbolRef& symbol)
{
    const ConstMEPObjectRef object = MEPObjectOfSymbol(symbol);
    if (!object) return;

    // A default has no neighbours, so it is taken from a copy that has none either.
    const MEPObjectRef copy = object->CloneElement(/*keepLabel=*/false);
    copy->AddToProject();
    if (const auto segment = RigidSegment::CastFrom(copy)) segment->RemoveSidePorts();
    copy->UpdateConnectedConnectionData();
    target.SetFromElement(*copy->GetConstSymbol());
    MEPObject::DeleteElement(copy);
}

// Clears flags in transfer and sets none, so a parameter that was already excluded stays so.
void ExtendedSymbolInterface::ExcludeConnectionParameters(const ConstSymbolRef& symbol, const Params& block,
                                                          std::vector<bool>& transfer)
{
    const auto exclude = [&](std::string_view name) {
        const int index = FindParamIndex(block, name);
        // A name missing from the block or an index beyond the flags is skipped: index 12 with 10
        // flags changes nothing. std::cmp_less avoids the signed and unsigned mix of a plain
        // comparison.
        if (index >= 0 && std::cmp_less(index, transfer.size())) transfer[index] = false;
    };
    std::ranges::for_each(ConnectionParameters, exclude);
    // The connection data may pass only between equal numbers of connections: 2 and 2 keep the
    // flag, 2 and 3 clear it. Without a symbol there is nothing to compare and the flag stays.
    if (symbol && GetIntParam(*symbol->GetAddParPtr(), Param::NumberConnections) !=
                      GetIntParam(block, Param::NumberConnections))
        exclude(Param::StrConnectionData);
}

// Adds nothing outside the floor plan and 3D databases. A pick of the whole element must also be
// an extended symbol; for other picks that test is skipped.
void ExtendedSymbolInterface::BuildTactoPalette(const NeigData& pick, const VM::Coord3& clickPoint,
                                                bool wholeElement, EditingLayer::TactoPaletteContent& content)
{
    const bool in3D = Utility::Is3DDatabase();
    if (!in3D && !Utility::IsFloorPlanDatabase()) return;
    if (wholeElement) {
        const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(pick.GetElem());
        if (!symbol || !symbol->IsExtended()) return;
    }
    Editing::TactoPaletteModifier(pick, Kelvra::ToPoint(clickPoint), wholeElement, /*skipElevation=*/in3D)
        .BuildItems(content);
}

// During a merge the pairs are applied as a logical change and the object is collected for the
// merge processor, even if no index differs. Otherwise work is done only for a real change or a
// legacy part, and the object is regenerated here. So 4 mapped to 4 leaves a current part
// untouched outside a merge.
void ExtendedSymbolInterface::OnMEPSystemUsage(const SymbolRef& symbol, const AttributeConversionTable* table)
{
    const MEPObjectRef object = MEPObjectOfSymbol(symbol);
    if (!table || !object) return;
    const std::vector<Utility::PortSystemPair> pairs = GetRenumberedSystems(*object, *table);
    if (pairs.empty()) return;

    if (HostApi::Services().IsMergeRunning()) {
        Editing::ApplyPortSystems(pairs, object, Editing::Modification::Logical);
        Utility::MellonMergeProcessor::Instance().CollectObject(object);
    } else if (std::ranges::any_of(pairs, &ChangesSystem) ||
               Utility::LegacyPartTest().UsesLegacyMEPLibraryPart(object)) {
        Editing::ApplyPortSystems(pairs, object, Editing::Modification::Plain);
        object->Regenerate();
    }
}

// Reports per port, so two ports on the same system pass the same key twice; an index of 0 or less
// is not reported.
void ExtendedSymbolInterface::EnumerateUsedAttributes(const ConstSymbolRef& symbol,
                                                      const std::function<void(AttributeKey)>& add)
{
    for (const ConstPortRef& port : GetPortsOf(symbol))
        if (const AttributeKey system = GetSystemKey(port); system.index > 0) add(system);
}

// The value compared is the system's material: materials 12 and 30 give 30. The start value makes
// the result 0 when no port has a known system.
std::int32_t ExtendedSymbolInterface::GetMaxSystemAttributeValue(const ConstSymbolRef& symbol)
{
    const Utility::MEPSystemAttributes systems;
    std::int32_t highest = 0;
    for (const ConstPortRef& port : GetPortsOf(symbol))
        if (const auto system = systems.Get(port->GetSystemIndex()))
            highest = std::max(highest, system->GetMaterial());
    return highest;
}

bool ExtendedSymbolInterface::UsesListedAttribute(const ConstSymbolRef& symbol,
                                                  const std::set<AttributeKey>* attributes)
{
    const auto isListed = [&](const ConstPortRef& port) { return attributes->contains(GetSystemKey(port)); };
    // The null test must come first, because isListed dereferences the set.
    return attributes && std::ranges::any_of(GetPortsOf(symbol), isListed);
}

// Asks with checkDomain, as GetMEPSystem does, so that both hooks read the index in the same way.
bool ExtendedSymbolInterface::UsesMEPSystem(const ConstSymbolRef& symbol, std::int16_t system)
{
    const auto uses = [&](const ConstPortRef& port) {
        return port->GetSystemIndex(/*checkDomain=*/true) == system;
    };
    return std::ranges::any_of(GetPortsOf(symbol), uses);
}

std::optional<std::int16_t> ExtendedSymbolInterface::GetMEPSystem(const ConstSymbolRef& symbol)
{
    const ConstMEPObjectRef object = MEPObjectOfSymbol(symbol);
    const ConstPortRef mainPort = object ? object->GetConstMainPort() : nullptr;
    if (!mainPort) return std::nullopt;
    return mainPort->GetSystemIndex(/*checkDomain=*/true);
}

// The point counts only when the pick is valid, not on a neig, and has a point; otherwise the text
// is made without one. It is passed as exact only in 3D.
std::string ExtendedSymbolInterface::GetInfoText(const ConstSymbolRef& symbol, const NeigData& pick)
{
    const ConstMEPObjectRef object = MEPObjectOfSymbol(symbol);
    if (!object) return {};

    const std::optional<VM::Coord3> hotspot =
        pick.IsValid() && !pick.IsOnNeig() ? pick.GetPoint() : std::nullopt;
    if (!hotspot) return object->GetInfoText(std::nullopt, /*isPointExact=*/false);
    return object->GetInfoText(Kelvra::ToPoint(*hotspot), /*isPointExact=*/Utility::Is3DDatabase());
}

// The vector is this call's own copy, so changes that MakeIntersect makes to it do not reach the
// host.
bool ExtendedSymbolInterface::OnIntersect(std::vector<SymbolRef> symbols)
{
    return Editing::Intersect().MakeIntersect(symbols);
}

// Uses the shared Adjust instance that MEPCallbackSet also calls to begin and finish, so state
// kept there spans these calls.
bool ExtendedSymbolInterface::OnAdjust(const SymbolRef& symbol, const VM::Coord2& point)
{
    return Editing::Adjust::Instance().MakeAdjust(symbol, point);
}

// The object is looked up after prepare has run, so the lookup reflects whatever prepare did to
// the symbol. The symbol itself is not deleted here.
void ExtendedSymbolInterface::DeleteMEPObject(const std::function<void(const SymbolRef&)>& prepare,
                                              const SymbolRef& symbol)
{
    prepare(symbol);
    if (const MEPObjectRef object = MEPObjectOfSymbol(symbol)) Ledra::Delete(object);
}

ExtendedSymbolInterface::SymbolRef
ExtendedSymbolInterface::PlaceFromDefault(const VM::Coord2& point, const BexelElem::SymbDefault& origin)
{
    const MEPObjectRef object = MEPObject::CreateElement(Subtype::None, {.settings = &origin});
    if (!object) return nullptr;
    // The default's offset is taken off the clicked point: point (10, 5) with offset (2, 1) places
    // the object at (8, 4).
    object->SetLocation(Kelvra::ToPoint(point, 0.0) - Kelvra::ToVector(origin.GetOffset()));

    // The object is added while the floor plan is current, and the caller's database is restored
    // before returning. The failure exit above comes before the switch and needs no restore.
    Utility::DatabaseContext context;
    context.SwitchToFloorPlan();
    object->UpdateConnectedConnectionData();
    object->AddToProject();
    context.Restore();
    return object->GetSymbol();
}

}  // namespace AddOn
