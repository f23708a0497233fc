/*
 * Brings the model in line with one edit and reports which objects that edit touched. A record
 * holds five sets, which clearing and merging treat alike through a table of member pointers. A
 * commit deletes first, then adds the created objects, and only after that refreshes connection
 * data, elevations and the host. The flags narrow what happens to the modified objects, while the
 * reconnected ones are handled whatever the flags say.
 */
#include "utility/sets/ObjectChangeSets.h"

#include "utility/elements/ElementGroups.h"
#include "utility/elements/NeighbourAdoption.h"

#include <array>

namespace Utility {
namespace {

// Clear and Merge see a set only through this table, so a new set has to be entered here as well.
constexpr std::array AllSets{&ObjectChangeSets::created, &ObjectChangeSets::deleted,
                             &ObjectChangeSets::modified, &ObjectChangeSets::reconnected,
                             &ObjectChangeSets::alsoAffected};

void AdoptNeighbours(const MEPObjectConstSet& created)
{
    const std::vector<ConnectedSet> sets = SplitMEPObjectSetIntoConnectedGroups(created);
    if (ShouldAdoptNeighbourGroups()) AdoptGroupOfConnectedNeighbours(sets);
    AdoptFloorOfConnectedNeighbours(sets);
}

}  // namespace

void ObjectChangeSets::Clear()
{
    for (const auto set : AllSets) (this->*set).Clear();
}

void ObjectChangeSets::Merge(const ObjectChangeSets& other)
{
    for (const auto set : AllSets) (this->*set).Unite(other.*set);
}

void ObjectChangeSets::Commit(bool inSandbox) const
{
    MEPObjectSet::ModifiableCopyOf(deleted).DeleteAll();
    if (inSandbox) return;

    MEPObjectSet newObjects = MEPObjectSet::ModifiableCopyOf(created);
    newObjects.AddAllToProject();
    if (adoptNeighbours) AdoptNeighbours(created);

    const auto modifiedIf = [this](UpdateFlag flag) {
        // With its flag off a step gets an empty set. With updateFlags at 0, the reconnected
        // objects are still rewritten and announced.
        return (updateFlags & flag) != 0 ? MEPObjectSet::ModifiableCopyOf(modified) : MEPObjectSet();
    };
    const MEPObjectSet neighbours = MEPObjectSet::ModifiableCopyOf(reconnected);

    MEPObjectSet toRewrite = modifiedIf(UpdateConnectionData);
    if ((updateFlags & UpdateConnectionData) != 0) toRewrite.Unite(newObjects);
    toRewrite.Unite(neighbours);
    toRewrite.UpdateConnectionDataOfAll(forceConnectionData);

    modifiedIf(UpdateElevation).UpdateElevationOfAll();

    MEPObjectSet toAnnounce = modifiedIf(NotifyHost);
    toAnnounce.Unite(neighbours);
    toAnnounce.NotifyHostOfAll();
}

void ObjectChangeSets::DeleteCreated() const
{
    MEPObjectSet::ModifiableCopyOf(created).DeleteAll();
}

void ObjectChangeSets::CollectAffected(MEPObjectConstSet& affected) const
{
    // Assigns, so whatever the caller's set held before is dropped.
    affected = alsoAffected;
    if (reportAll) {
        affected.Unite(created);
        affected.Unite(modified);
        affected.Unite(reconnected);
    }
    // Comes last, so that an object both modified and deleted is not reported.
    affected.Subtract(deleted);
}

MEPObjectConstSet ObjectChangeSets::GetAffected() const
{
    MEPObjectConstSet affected;
    CollectAffected(affected);
    return affected;
}

}  // namespace Utility
