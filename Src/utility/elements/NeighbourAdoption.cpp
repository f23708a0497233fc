/*
 * Splits objects into sets that hang together by their connections, then hands each set the group
 * or floor of an element just outside it. Group and floor are searched for separately, so they can
 * come from different neighbours: only a grouped one counts for the group, any one for the floor.
 * The sets must be built first, because membership decides what is outside.
 */
#include "utility/elements/NeighbourAdoption.h"

#include "host/elements/Group.h"
#include "host/elements/Symb.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/Editability.h"
#include "utility/elements/ElementGroups.h"

#include <unordered_set>

namespace Utility {
namespace {

using ObjectModel::RigidSegment;

/// Moves the objects that are joined to `start` from `remaining` into a set, in depth-first order.
ConnectedSet CollectConnectedElements(const ConstMEPObjectRef& start,
                                      std::unordered_set<ConstMEPObjectRef>& remaining)
{
    ConnectedSet connected;
    std::vector<ConstMEPObjectRef> pending{start};
    while (!pending.empty()) {
        const ConstMEPObjectRef object = pending.back();
        pending.pop_back();
        // `remaining` holds the listed objects not yet visited: erase returns 0 for one that was
        // never listed or is already taken, so loops in the network end and an object pushed twice
        // is added once.
        if (!object || remaining.erase(object) == 0) continue;

        connected.Add(object);
        const std::vector<ConstMEPObjectRef> neighbours = object->GetConnectedObjects();
        pending.insert(pending.end(), neighbours.rbegin(), neighbours.rend());
    }
    return connected;
}

template <class Predicate>
ConstMEPObjectRef FindOutsideNeighbour(const ConnectedSet& set, const ConstMEPObjectRef& excluded,
                                       Predicate qualifies)
{
    ConstMEPObjectRef found;
    for (const ConstMEPObjectRef& member : set) {
        for (const ConstMEPObjectRef& neighbour : member->GetConnectedObjects()) {
            // The predicate comes before the segment test, so an ungrouped segment does not end
            // the search for a grouped neighbour. A null `excluded` rules out nothing.
            if (!neighbour || neighbour == excluded || set.Contains(neighbour) || !qualifies(neighbour))
                continue;
            if (Ledra::Is<RigidSegment>(neighbour)) return neighbour;
            found = neighbour;
        }
    }
    return found;
}

GroupRef FindGroupOfOutsideNeighbour(const ConnectedSet& set, const ConstMEPObjectRef& excluded)
{
    const ConstMEPObjectRef neighbour = FindOutsideNeighbour(set, excluded, IsHostElementGrouped);
    return neighbour ? BexelElem::Group::GetGroupOf(neighbour->GetConstSymbol()) : nullptr;
}

/// Which members of a set without a grouped neighbour found a new group.
enum class Founders { All, AllButRigidSegments, None };

void AdoptGroup(const ConnectedSet& set, const ConstMEPObjectRef& excluded, Founders founders)
{
    GroupRef group = FindGroupOfOutsideNeighbour(set, excluded);
    if (!group && founders == Founders::None) return;

    // Fixed before the loop, since `group` is set once the first founder is met. Tested inside, a
    // fitting followed by a segment would still take the segment into the fitting's new group.
    const bool leaveSegmentsOut = !group && founders == Founders::AllButRigidSegments;
    for (const ConstMEPObjectRef& member : set) {
        if (leaveSegmentsOut && Ledra::Is<RigidSegment>(member)) continue;
        // Created only when a member needs it, so a set of nothing but left-out segments leaves no
        // empty group behind.
        if (!group) group = CreateElementGroup();
        BexelElem::Group::AddElementToGroup(group, member->GetConstSymbol());
    }
}

void AdoptFloor(const ConnectedSet& set, const ConstMEPObjectRef& excluded)
{
    const ConstMEPObjectRef neighbour = FindOutsideNeighbour(set, excluded, [](const auto&) { return true; });
    if (!neighbour) return;
    for (const ConstMEPObjectRef& member : set)
        Ledra::ConstCast(member)->SetFloorNumber(neighbour->GetFloorNumber());
}

}  // namespace

std::vector<ConnectedSet> SplitIntoConnectedGroups(const std::vector<ConstMEPObjectRef>& objects)
{
    std::unordered_set<ConstMEPObjectRef> remaining(objects.begin(), objects.end());
    std::vector<ConnectedSet> sets;
    // Walking the list rather than the hash set keeps the sets in the order of their first listed
    // member. With only A and B joined, the list A, C, B gives {A, B} and {C}; B is already gone
    // from `remaining` when its turn comes.
    for (const ConstMEPObjectRef& object : objects) {
        if (object && remaining.contains(object)) sets.push_back(CollectConnectedElements(object, remaining));
    }
    return sets;
}

std::vector<ConnectedSet> SplitIntoConnectedGroups(const std::vector<MEPObjectRef>& objects)
{
    return SplitIntoConnectedGroups(std::vector<ConstMEPObjectRef>(objects.begin(), objects.end()));
}

void AdoptGroupOfConnectedNeighbours(const std::vector<ConnectedSet>& sets)
{
    for (const ConnectedSet& set : sets) AdoptGroup(set, /*excluded=*/nullptr, Founders::All);
}

void JoinGroupOfConnectedNeighbours(const std::vector<ConnectedSet>& sets)
{
    for (const ConnectedSet& set : sets) AdoptGroup(set, /*excluded=*/nullptr, Founders::None);
}

void AdoptFloorOfConnectedNeighbours(const std::vector<ConnectedSet>& sets)
{
    for (const ConnectedSet& set : sets) AdoptFloor(set, /*excluded=*/nullptr);
}

void AdoptNeighbourGroupsAndFloors(const std::vector<MEPObjectRef>& objects, const ConstPortRef& farPort)
{
    const std::vector<ConnectedSet> sets = SplitIntoConnectedGroups(objects);
    const ConstMEPObjectRef excluded = farPort ? farPort->GetConnectedOwnerConst() : nullptr;

    DatabaseContext context;
    // CreateElementGroup adds to the current database, so the switch has to come before a group is
    // made.
    context.SwitchToFloorPlan();
    if (ShouldAdoptNeighbourGroups()) {
        for (const ConnectedSet& set : sets)
            AdoptGroup(set, excluded, farPort ? Founders::AllButRigidSegments : Founders::All);
    }
    for (const ConnectedSet& set : sets) AdoptFloor(set, excluded);
    context.Restore();
}

}  // namespace Utility
