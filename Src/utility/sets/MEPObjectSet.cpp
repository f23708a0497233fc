/*
 * Runs each pass by handing a single-object function from MemberOperations to ApplyEach, whose
 * result becomes that of the pass.
 */
#include "utility/sets/MEPObjectSet.h"

#include "utility/elements/NeighbourAdoption.h"
#include "utility/sets/MemberOperations.h"

namespace Utility {

MEPObjectSet MEPObjectSet::ModifiableCopyOf(const MEPObjectConstSet& objects)
{
    MEPObjectSet copy;
    for (const ConstMEPObjectRef& object : objects) copy.Add(Ledra::ConstCast(object));
    return copy;
}

bool MEPObjectSet::DeleteAll()
{
    return ApplyEach(DeleteMEPElement);
}

bool MEPObjectSet::AddAllToProject()
{
    return ApplyEach(AddToProjectIfMissing);
}

bool MEPObjectSet::UpdateConnectionDataOfAll(bool force)
{
    // The lambda carries `force` along, as ApplyEach is given a function of the member alone. A
    // member that is already up to date counts as a success, since the refresh then answers true.
    return ApplyEach(
        [force](const MEPObjectRef& member) { return RefreshConnectionDataIfOutdated(member, force); });
}

bool MEPObjectSet::UpdateElevationOfAll()
{
    return ApplyEach(RecomputeReferenceZ);
}

bool MEPObjectSet::NotifyHostOfAll()
{
    return ApplyEach(NotifyHostElementChanged);
}

std::vector<ConnectedSet> SplitMEPObjectSetIntoConnectedGroups(const MEPObjectConstSet& objects)
{
    return SplitIntoConnectedGroups(objects.GetMembers());
}

}  // namespace Utility
