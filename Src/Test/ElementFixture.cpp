/*
 * Makes, regenerates and deletes the elements that the library tests work on. setUp collects them
 * tool by tool, in the order the fixture named its tools, and the matching tearDown hands the same
 * list to DeleteElements.
 */
#include "Test/ElementFixture.h"

#include "host/HostApi.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/library/SymbDefault.h"
#include "host/services/HostServices.h"
#include "objectmodel/MEPObject.h"
#include "utility/library/ToolDefaultChecks.h"
#include "utility/sets/MemberOperations.h"

namespace Test {

using ObjectModel::MEPObject;

void CollectLibraryPartsOfTool(ObjectModel::Subtype tool, Elements& target)
{
    // A tool that fails this check adds nothing, not even its default element.
    if (!Utility::IsMEPToolDefault(tool)) return;

    const HostLibraryServices& services = HostApi::LibraryServices();
    const VM::UnID base =
        services.GetToolDefault(services.GetTool(ToCode(tool)).value()).GetCreatorToolUnID();
    // Without a library set the search is skipped, and the default element is the only one added.
    if (const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet())
        for (const Librix::LibPart* part : library->SearchSymbolsByAncestor(base))
            target.push_back(MEPObject::CreateFromLibPart(part));
    target.push_back(MEPObject::CreateElement(tool));
}

void DeleteElements(const Elements& elements)
{
    for (const ObjectModel::MEPObjectRef& element : elements) Utility::DeleteMEPElement(element);
}

void Rebuild(const ObjectModel::MEPObjectRef& element)
{
    element->SetProgramFlag();
    element->Regenerate();
}

void ElementFixture::setUp()
{
    // Appends without clearing, so the list must be empty beforehand.
    for (const ObjectModel::Subtype tool : tools) CollectLibraryPartsOfTool(tool, elements);
}

}  // namespace Test
