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
    return ForEach(DeleteMEPElement);
}

bool MEPObjectSet::AddAllToProject()
{
    return ForEach(AddToProjectIfMissing);
}

bool MEPObjectSet::UpdateConnectionDataOfAll(bool force)
{
    return ForEach(
        [force](const MEPObjectRef& member) { return RefreshConnectionDataIfOutdated(member, force); });
}

bool MEPObjectSet::UpdateElevationOfAll()
{
    return ForEach(RecomputeReferenceZ);
}

bool MEPObjectSet::NotifyHostOfAll()
{
    return ForEach(NotifyHostElementChanged);
}

std::vector<ConnectedSet> SplitMEPObjectSetIntoConnectedGroups(const MEPObjectConstSet& objects)
{
    return SplitIntoConnectedGroups(objects.GetMembers());
}

}  // namespace Utility
