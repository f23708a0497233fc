/*
 * Copies whole units into a separate id space, and later merges the edited copies into the
 * project. Load must come first, since it also collects the project objects that MergeAndRefresh
 * hands over as the targets of the merge.
 */
#include "utility/edits/EditSandbox.h"

#include "objectmodel/MEPObject.h"
#include "utility/edits/WorkSpaces.h"
#include "utility/network/UnitManager.h"
#include "utility/sets/MemberOperations.h"

namespace Utility {

void EditSandbox::Load(const std::vector<ConstMEPObjectRef>& objects)
{
    editedObjects = objects;
    sources.clear();
    space.DeleteAllObjects();

    std::vector<ConstMEPObjectRef> originals;
    for (const ConstMEPObjectRef& object : editedObjects) {
        const std::vector<ConstMEPObjectRef> unit = Editing::UnitManager(object).GetMembers();
        originals.insert(originals.end(), unit.begin(), unit.end());
    }
    if (originals.empty()) return;

    // A copy keeps its source's id, so looking the copies up in the space of the originals finds
    // the objects they came from.
    if (CopyObjectsIntoIdSpace(originals, space) == NoError)
        sources = RebindRefsToIdSpace(space.GetObjects(), *originals.front().GetIdSpace());
    else
        space.DeleteAllObjects();
}

ErrorCode EditSandbox::MergeAndRefresh(std::vector<MEPObjectRef>& affected)
{
    if (const ErrorCode error = MergeIdSpaceIntoProject(space, sources, affected)) return error;

    for (const MEPObjectRef& object : affected) {
        object->UpdateConnectedConnectionData();
        object->SetReferenceZFromPorts();
        NotifyHostElementChanged(object);
    }
    return NoError;
}

}  // namespace Utility
