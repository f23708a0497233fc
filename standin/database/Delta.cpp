#include "host/database/Delta.h"

#include "standin/database/Journal.h"
#include "standin/database/Record.h"

#include <algorithm>
#include <set>

namespace Ledra {
namespace {

bool HasLink(const IdSpace& space, const Delta::Link& link)
{
    return link.association->IsConnected(space.Find(link.left), space.Find(link.right));
}

bool HaveSameContent(const Record& a, const Record& b)
{
    return a.CaptureState()->HasSameContent(*b.CaptureState());
}

/// The links of `space` that have both ends among the ids and that `other` lacks.
std::vector<Delta::Link> LinksMissingFrom(const IdSpace& other, const IdSpace& space, const std::set<Id>& ids)
{
    std::vector<Delta::Link> missing;
    for (const Id id : ids) {
        for (const LinkEnd& end : space.Find(id).GetRecord()->links) {
            if (end.side != Side::Left || end.other->space != &space || !ids.contains(end.other->id))
                continue;
            const Delta::Link link{end.GetAssociation(), id, end.other->id};
            if (!HasLink(other, link)) missing.push_back(link);
        }
    }
    return missing;
}

/// Puts the links that the object shares with its copy into the copy's order; the others keep their places.
void TakeOverOrder(Record& object, const Record& copy)
{
    std::vector<LinkEnd> shared;
    for (const LinkEnd& link : copy.links)
        if (link.other->space == copy.space)
            shared.push_back(
                {link.GetAssociation(), link.side, object.space->Find(link.other->id).GetRecord()});

    LinkList ordered = object.links;
    auto next = shared.begin();
    for (LinkEnd& link : ordered)
        if (std::ranges::find(shared, link) != shared.end()) link = *next++;

    if (ordered == object.links) return;
    object.Touch();
    object.links = std::move(ordered);
}

}  // namespace

Delta::Delta(std::string name, const IdSpace& workSpace, const ConstRefList<Object>& sources, IdSpace& target)
    : name(std::move(name)), workSpace(workSpace), target(target)
{
    std::set<Id> sourceIds;
    for (const auto& source : sources) {
        if (!source) continue;
        if (source.GetIdSpace() != &target) {
            creationError = ErrParam;
            continue;
        }
        for (const auto& member : source.GetRecord()->WithOwned()) sourceIds.insert(member->id);
    }

    std::set<Id> copyIds;
    for (const auto& copy : workSpace.GetObjects()) {
        const Id id = copy.GetId();
        copyIds.insert(id);
        const auto source = target.Find(id);
        if (!source) {
            newObjects.push_back(id);
            continue;
        }
        sourceIds.insert(id);
        if (!HaveSameContent(*source.GetRecord(), *copy.GetRecord())) modifiedObjects.push_back(id);
    }
    std::ranges::set_difference(sourceIds, copyIds, std::back_inserter(deletedObjects));

    newLinks = LinksMissingFrom(target, workSpace, copyIds);
    deletedLinks = LinksMissingFrom(workSpace, target, sourceIds);
}

ErrorCode Delta::Merge() const
{
    auto* journal = dynamic_cast<Standin::Journal*>(&target);
    if (!journal) return Apply();

    const auto level = journal->BeginTransaction();
    const ErrorCode error = Apply();
    if (error == NoError)
        journal->Commit(level);
    else
        journal->Rollback(level);
    return error;
}

ErrorCode Delta::Apply() const
{
    for (const Link& link : deletedLinks)
        link.association->Disconnect(target.Find(link.left), target.Find(link.right));
    for (const Id id : deletedObjects) Delete(target.Find(id));

    for (const Id id : newObjects) {
        const auto copy = workSpace.Find(id);
        if (!copy || target.Contains(id)) return ErrBadData;
        Record::Make(copy->Clone())->Join(target, id);
    }
    for (const Id id : modifiedObjects) {
        const auto copy = workSpace.Find(id);
        const auto source = target.Find(id);
        if (!copy || !source) return ErrBadData;
        source.Modify()->RestoreIsolatedState(*copy.GetRecord()->CaptureState());
    }

    for (const Link& link : newLinks)
        if (const ErrorCode error =
                Connect(*link.association, target.Find(link.left), target.Find(link.right)))
            return error;
    for (const auto& copy : workSpace.GetObjects())
        if (const auto object = target.Rebind(copy)) TakeOverOrder(*object.GetRecord(), *copy.GetRecord());
    return NoError;
}

}  // namespace Ledra
