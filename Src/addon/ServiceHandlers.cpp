/*
 * Implements services that are called with untyped arguments. A handler that needs data first
 * takes a typed pointer out of its std::any, then passes the work to the IFC importer, the list of
 * show flags or the object model. Answers are written through the pointer in the result argument,
 * which works although the std::any itself is const. What the pointers refer to has to stay alive
 * during the call.
 */
#include "addon/ServiceHandlers.h"

#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/database/IdSpace.h"
#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/services/HostServices.h"
#include "ifc/IFCImporter.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"
#include "ui/common/ShowDontShowDlg.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

namespace AddOn {
namespace {

using ObjectModel::MEPObject;
using ObjectModel::MEPObjectRef;
using Utility::ShowDontShowKeyList;

/// Null when the argument is empty or holds something else.
template <class T>
T* PointerIn(const std::any& argument)
{
    // The cast needs the exact pointer type, constness included: an argument that holds an
    // IFCMEPElement* does not match const IFCMEPElement* and gives null.
    T* const* pointer = std::any_cast<T*>(&argument);
    return pointer ? *pointer : nullptr;
}

std::set<std::int16_t> GetUsedSystems(const MEPObject& object)
{
    std::set<std::int16_t> systems;
    // An index of 0 or below counts as no system. Ports with 2, 0, 2 and 1 give the set {1, 2}.
    for (const Topology::ConstPortRef& port : object.GetConstPorts())
        if (const std::int16_t system = port->GetSystemIndex(); system > 0) systems.insert(system);
    return systems;
}

/// Null when the default's library part is not loaded.
MEPObjectRef CreateFromToolDefault(const Elvo::Tool& tool)
{
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    if (!library || !library->IsValidLibPart(HostApi::LibraryServices().GetToolDefault(tool).GetLibPartId()))
        return nullptr;
    return MEPObject::CreateElement(static_cast<ObjectModel::Subtype>(tool.GetSubtype()));
}

}  // namespace

ErrorCode BeginImportService(const std::any& /*parameter*/, const std::any& /*result*/)
{
    IFC::IFCImporter::Instance().BeginImport();
    return NoError;
}

ErrorCode EndImportService(const std::any& /*parameter*/, const std::any& /*result*/)
{
    IFC::IFCImporter::Instance().EndImport();
    return NoError;
}

ErrorCode ConvertElementService(const std::any& parameter, const std::any& result)
{
    const auto* record = PointerIn<const IFC::IFCMEPElement>(parameter);
    auto* id = PointerIn<Ledra::Id>(result);
    return record && id ? IFC::IFCImporter::Instance().ConvertElement(*record, *id) : ErrBadData;
}

ErrorCode ConnectPortsService(const std::any& parameter, const std::any& /*result*/)
{
    const auto* record = PointerIn<const IFC::ConnectionRecord>(parameter);
    return record ? IFC::IFCImporter::Instance().ConnectPorts(*record) : ErrBadData;
}

ErrorCode CountShowFlagsService(const std::any& /*parameter*/, const std::any& result)
{
    // A missing result pointer is passed over here and still answers success, where the handlers
    // that need their argument answer ErrBadData.
    if (auto* count = PointerIn<std::int32_t>(result))
        *count = static_cast<std::int32_t>(ShowDontShowKeyList::GetCount());
    return NoError;
}

ErrorCode ResetShowFlagsService(const std::any& /*parameter*/, const std::any& /*result*/)
{
    // Stops at the first flag that cannot be set; those before it stay reset.
    for (std::size_t key = 0; key < ShowDontShowKeyList::GetCount(); ++key)
        if (ShowDontShowKeyList::SetShown(key, true) != NoError) return ErrBadData;
    return NoError;
}

ErrorCode SystemUsageService(const std::any& /*parameter*/, const std::any& result)
{
    auto* request = PointerIn<SystemUsageRequest>(result);
    if (!request) return ErrBadData;
    if (request->command != SystemUsageRequest::ListUsedSystems) return NoError;

    const HostLibraryServices& library = HostApi::LibraryServices();
    const std::optional<Elvo::Tool> tool = library.GetTool(request->subtype);
    // A subtype without a tool in the library's list is no error: the request comes back
    // unchanged.
    if (!tool || std::ranges::count(library.GetTools(), *tool) == 0) return NoError;
    const Elvo::Project* project = Kelvra::GetModelProject();
    if (!project) return ErrBadData;

    // Index 0 asks about the tool's default, any other index about that element of the project. If
    // no MEP object is found, systems keeps what the caller put there.
    if (request->elementIndex != 0) {
        const auto element =
            Ledra::DynamicCast<BexelElem::Symb>(project->GetIdSpace().Find({request->elementIndex}));
        if (const MEPObjectRef object = ObjectModel::MEPObjectOfSymbol(element))
            request->systems = GetUsedSystems(*object);
    } else if (const MEPObjectRef sample = CreateFromToolDefault(*tool)) {
        request->systems = GetUsedSystems(*sample);
        // The sample was made just to have its ports read, so it must not stay behind.
        MEPObject::DeleteElement(sample);
    }
    return NoError;
}

}  // namespace AddOn
