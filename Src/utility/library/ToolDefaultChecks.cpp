/*
 * Looks up the tool for a subtype, takes that tool's current default and tests whether a type can
 * be created from it. The list and domain checks build on this single check and need every subtype
 * to pass.
 */
#include "utility/library/ToolDefaultChecks.h"

#include "host/HostApi.h"
#include "host/library/HostLibraryServices.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"

#include <algorithm>
#include <optional>

namespace Utility {

bool IsMEPToolDefault(ObjectModel::Subtype subtype)
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    const std::optional<Elvo::Tool> tool = library.GetTool(ToCode(subtype));
    // A subtype without a tool fails.
    return tool && IFC::CreateTypeOfDefault(library.GetToolDefault(*tool)) != nullptr;
}

bool AreMEPToolDefaults(const std::vector<ObjectModel::Subtype>& subtypes)
{
    // An empty list passes.
    return std::ranges::all_of(subtypes, &IsMEPToolDefault);
}

bool AreDomainToolDefaultsMEP(Topology::Domain domain)
{
    const RouteSubtypeTable& tools = GetDomainSubtypeTable(domain);
    return AreMEPToolDefaults({tools.straight, tools.bend, tools.transition});
}

}  // namespace Utility
