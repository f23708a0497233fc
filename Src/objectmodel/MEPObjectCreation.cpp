// How MEP elements come into being, join the project and leave it.

#include "objectmodel/MEPObject.h"

#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/core/Log.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Label.h"
#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/registry/LibraryPartAncestry.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"
#include "topology/ConnectorFactory.h"

#include <fmt/format.h>

namespace ObjectModel {

using BexelElem::Symb;
using BexelElem::SymbDefault;
using Topology::ConnectorClass;

namespace {

Subtype SubtypeOf(const Elvo::Tool& tool)
{
    return static_cast<Subtype>(tool.GetSubtype());
}

// Given settings decide the tool alone: the subtype and requireCurrentTool are then ignored.
// Without settings the subtype picks the tool, and requireCurrentTool rejects it unless it is the
// one currently active in the host.
std::optional<Elvo::Tool> ChooseTool(Subtype subtype, const CreationOptions& options)
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    if (options.settings) return library.GetToolOfUnID(options.settings->GetCreatorToolUnID());

    const std::optional<Elvo::Tool> tool = library.GetTool(ToCode(subtype));
    if (options.requireCurrentTool && tool != HostApi::Services().GetCurrentTool()) return std::nullopt;
    return tool;
}

SymbDefault GetToolSettings(const Elvo::Tool& tool)
{
    SymbDefault settings = HostApi::LibraryServices().GetToolDefault(tool);
    settings.SetTypeId(tool.GetSubtype());
    return settings;
}

/// The tool's settings, with another library part and that part's own parameters.
SymbDefault GetToolSettings(const Elvo::Tool& tool, const Librix::LibPartId& part)
{
    SymbDefault settings = GetToolSettings(tool);
    settings.SetLibPartId(part);
    // The parameters are replaced together with the part, because those in the tool's default were
    // set up for the tool's own part. If the library has none for this part, an empty set takes
    // their place.
    settings.SetAddPar(HostApi::LibraryServices().GetLibPartParameters(part).value_or(Params{}));
    return settings;
}

Ledra::Ref<Symb> MakeElementAtOrigin(const SymbDefault& settings, const Elvo::Tool& tool)
{
    StoryInfo stories;
    HostApi::EnvironmentQuery(stories);
    // The element goes on the current story shifted by the difference in the settings: current
    // story 2 with a difference of -1 gives story 1.
    const auto story = static_cast<std::int16_t>(stories.currentStory + settings.GetHomeStoryDifference());
    return Ledra::New<Symb>(settings, story, VM::Coord2{}, HostApi::LibraryServices().GetToolUnID(tool));
}

/// The tool whose base part is the nearest ancestor of the part. A base part itself belongs to no tool.
std::optional<Elvo::Tool> FindToolAbove(const Librix::LibPart& part)
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    // Ascend runs before the first lookup, which is what leaves the part itself out. The climb
    // stops at the first ancestor that has a tool, or when there is nothing further up.
    for (LibraryPartAncestry ancestry(part.id.GetUnId()); ancestry.Ascend();) {
        if (const auto tool = library.GetToolOfUnID(ancestry.GetCurrent())) return tool;
    }
    return std::nullopt;
}

// The order of the library's tool list decides when several tools match, not the distance to the
// base part as in FindToolAbove.
std::optional<Elvo::Tool> FindFirstToolClaiming(const Librix::LibPartId& part)
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    for (const Elvo::Tool& tool : library.GetTools()) {
        if (library.IsDerivedFrom(part, library.GetToolUnID(tool))) return tool;
    }
    return std::nullopt;
}

}  // namespace

// Returns null when there is no tool, no type for the settings, or when the element cannot take
// the new object. If options.element is set, the settings serve only to find the type, and the
// element is used as it is.
MEPObjectRef MEPObject::CreateElement(Subtype subtype, const CreationOptions& options)
{
    const std::optional<Elvo::Tool> tool = ChooseTool(subtype, options);
    if (!tool) return nullptr;
    const SymbDefault settings = options.settings ? *options.settings : GetToolSettings(*tool);
    const auto type = IFC::CreateTypeOfDefault(settings, options.cacheFlag);
    if (!type) return nullptr;

    const MEPObjectRef object = type->CreateMEPObject();
    if (object->SetSymbol(options.element ? options.element : MakeElementAtOrigin(settings, *tool)) !=
        NoError) {
        Ledra::Delete(object);  // the given element has an MEP object already
        return nullptr;
    }
    // Ports come last because CreatePorts reads their number and classes from the parameters,
    // which calls for the element to be attached first.
    object->CreatePorts();
    return object;
}

// The subtype is written once a tool is found, before the element is created, so it can be filled
// in even though the result is null. CreateForElement, by contrast, writes it only on success.
MEPObjectRef MEPObject::CreateFromLibPart(const Librix::LibPart* part, Subtype* subtype)
{
    if (!part || !part->isAvailable) return nullptr;
    const std::optional<Elvo::Tool> tool = FindToolAbove(*part);
    if (!tool) return nullptr;

    if (subtype) *subtype = SubtypeOf(*tool);
    const SymbDefault settings = GetToolSettings(*tool, part->id);
    return CreateElement(SubtypeOf(*tool), {.settings = &settings});
}

MEPObjectRef MEPObject::CreateFromLibPartName(const std::string& name, Subtype* subtype)
{
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    return library ? CreateFromLibPart(library->SearchSymbolDocuName(name), subtype) : nullptr;
}

MEPObjectRef MEPObject::CreateFromLibPartUnID(const VM::UnID& id, Subtype* subtype)
{
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    if (!library) return nullptr;
    // An id with a null revision matches on its main part alone, so whichever revision the library
    // finds will do. Otherwise both parts of the id must match.
    return CreateFromLibPart(id.revision.IsNull() ? library->SearchAnySymbolByMainID(id.main)
                                                  : library->SearchSymbolByUnID(id),
                             subtype);
}

// Turns an existing element into an MEP element without replacing it. It returns null for a
// missing element, an invalid library part, a part that no tool claims, or an element that already
// has an MEP object.
MEPObjectRef MEPObject::CreateForElement(const Ledra::Ref<Symb>& element, IFC::TypeCacheFlag* cacheFlag,
                                         Subtype* subtype)
{
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    if (!element || !library || !library->IsValidLibPart(element->GetLibPartId())) return nullptr;
    const std::optional<Elvo::Tool> tool = FindFirstToolClaiming(element->GetLibPartId());
    if (!tool) return nullptr;

    const SymbDefault settings = GetToolSettings(*tool, element->GetLibPartId());
    const MEPObjectRef object =
        CreateElement(SubtypeOf(*tool), {.settings = &settings, .element = element, .cacheFlag = cacheFlag});
    if (!object) return nullptr;

    // The creator tool and the extended mark are two things that CheckConsistency demands of an
    // element. They are set only after creation has succeeded, so a failed attempt leaves the
    // element without them.
    element->SetCreatorToolUnID(HostApi::LibraryServices().GetToolUnID(*tool));
    element->SetAsExtended(true);
    // The reference height is the mean height of the ports, so this has to wait until
    // CreateElement has made them.
    object->SetReferenceZFromPorts();
    if (subtype) *subtype = SubtypeOf(*tool);
    return object;
}

// A row with an unusable class is logged and skipped, and the remaining rows are still read. With
// four rows and one bad class the object ends up with three ports, which no longer equals
// NumberConnections, so CheckConsistency reports it as Inconsistent.
void MEPObject::CreatePorts()
{
    const Params& params = GetAddParPtr();
    const int count = GetIntParam(params, Param::NumberConnections);
    for (int index = 0; index < count; ++index) {
        const int connectorClass =
            GetIntArrayParam(params, Param::NumConnectionData, Topology::RowOfPort(index),
                             Topology::PortColumn::ConnectorClass);
        if (const PortRef port = Topology::CreateConnector(static_cast<ConnectorClass>(connectorClass))) {
            AppendPort(port);
            continue;
        }
        VM::FastLogger::Warn(
            "MEP",
            fmt::format("Incorrect connector class! Name: \"{}\", Number of connections: {}, Index: {}",
                        GetLibPartName(), count, index));
    }
}

// Copies the host element and then looks up the MEP object belonging to that copy, instead of
// copying the object directly. The copy is not added to the project here; the caller does that
// with AddToProject or disposes of it with DeleteElement.
MEPObjectRef MEPObject::CloneElement(bool keepLabel) const
{
    const Ledra::Ref<Symb> element = Ledra::Clone(GetConstSymbol());
    const MEPObjectRef copy = MEPObjectOfSymbol(element);
    if (!copy) {
        Ledra::Delete(element);  // an unmarked element, whose copy nobody could reach
        return nullptr;
    }
    if (!keepLabel) BexelElem::Label::DeleteAssociativeLabel(element);
    return copy;
}

// Chooses the way out by what the object is attached to. Without an element the object itself is
// deleted, an element in a database is removed through that database, and a loose element is
// deleted directly. Null is ignored.
void MEPObject::DeleteElement(const MEPObjectRef& object)
{
    if (!object) return;
    const Ledra::Ref<Symb> element = object->GetSymbol();
    if (!element)
        Ledra::Delete(object);
    else if (Elvo::ElementDatabase* database = element->GetDatabase())
        database->DeleteElement(element);
    else
        Ledra::Delete(element);
}

// Does nothing without a current database. Pass withElement as false when the element is in the
// database already and only the object has to be registered.
void MEPObject::AddToProject(bool withElement)
{
    Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    if (!database) return;
    if (withElement) database->AddElement(GetSymbol());
    database->GetProject().AddObject(GetRef());  // its ports join with it
}

void MEPObject::GenerateId(Ledra::IdSpace& space, const MEPObjectRef& object)
{
    if (const auto element = GetSymbolOf(object)) element.GenerateId(space);
}

// The ports are joined first, since both objects then store the values of their new partners. Only
// afterwards is this object added and the neighbour reported as changed. If ownPort is null or
// otherPort has no owner, nothing happens.
void MEPObject::ConnectPortsAndRegister(const PortRef& ownPort, const PortRef& otherPort)
{
    const MEPObjectRef neighbour = Topology::Port::GetOwnerOf(otherPort);
    if (!ownPort || !neighbour) return;

    otherPort->ConnectTo(ownPort);
    UpdateConnectedConnectionData();
    neighbour->UpdateConnectedConnectionData();
    AddToProject();
    if (Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase())
        database->NotifyElement(neighbour->GetSymbol(), Elvo::ElementNotification::Changed);
}

}  // namespace ObjectModel
