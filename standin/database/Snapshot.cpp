#include "standin/database/Snapshot.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <set>
#include <tuple>
#include <unordered_set>

using namespace Ledra;

namespace Standin {
namespace {

/// Gives each link its far end, or drops it where that object is gone or taken.
void CompleteLinks(Record& record)
{
    for (const LinkEnd& link : LinkList(record.links)) {
        if (record.IsMutual(link)) continue;

        const LinkEnd mirror = record.Mirror(link);
        Record& other = *link.other;
        if (other.Exists() && !other.IsOccupied(*link.GetAssociation(), mirror.side)) {
            other.Touch();
            other.AddEnd(mirror);
        } else {
            record.RemoveEnd(link);
        }
    }
}

/// Cuts the links to objects without a snapshot that the snapshot does not have.
void CutOutwardLinks(const Snapshot& snapshot, const std::unordered_set<const Record*>& restored)
{
    const auto key = [](const LinkEnd& link) {
        return std::tuple(link.other->creationNumber, link.GetAssociation()->GetId(), link.side);
    };
    std::set<std::tuple<std::uint64_t, VM::Guid, Side>> kept;
    for (const LinkEnd& link : snapshot.GetLinks())
        if (!restored.contains(link.other.get())) kept.insert(key(link));

    Record& record = *snapshot.record;
    for (const LinkEnd& link : record.links) {
        if (restored.contains(link.other.get()) || kept.contains(key(link))) continue;
        link.other->Touch();
        link.other->RemoveEnd(record.Mirror(link));
    }
}

}  // namespace

Snapshot::Snapshot(Record& record, const IdSpace& project) : record(record.Shared())
{
    if (record.space != &project) return;
    past = std::make_shared<const Past>(Past{record.id, record.CaptureState(),
                                             std::vector<LinkEnd>(record.links.begin(), record.links.end())});
}

std::span<const LinkEnd> Snapshot::GetLinks() const
{
    return past ? std::span<const LinkEnd>(past->links) : std::span<const LinkEnd>();
}

bool Snapshot::IsSameInProject(const IdSpace& project) const
{
    const bool isInProject = record->space == &project;
    if (!isInProject || !WasInProject()) return isInProject == WasInProject();

    // Equal lists need no look at the objects they lead to.
    const auto inner = std::views::filter([&](const LinkEnd& link) { return link.other->space == &project; });
    const auto& links = past->links;
    return (std::ranges::equal(links, record->links) ||
            std::ranges::equal(links | inner, record->links | inner)) &&
           past->state->HasSameContent(*record->CaptureState());
}

Snapshots Restore(Snapshots snapshots, IdSpace& project)
{
    std::erase_if(snapshots, [&](const Snapshot& snapshot) {
        return snapshot.needsObject && snapshot.record->space != &project;
    });

    Snapshots reverse;
    std::unordered_set<const Record*> restored;
    for (const Snapshot& snapshot : snapshots) {
        reverse.emplace_back(*snapshot.record, project).needsObject = snapshot.WasInProject();
        restored.insert(snapshot.record.get());
    }

    for (const Snapshot& snapshot : snapshots) CutOutwardLinks(snapshot, restored);
    // All leave before any returns, since a merge can give the id of a deleted object to a new one.
    for (const Snapshot& snapshot : snapshots) snapshot.record->Vanish();
    for (Snapshot& snapshot : snapshots) {
        if (!snapshot.WasInProject()) continue;
        snapshot.record->object->RestoreIsolatedState(*snapshot.past->state);
        snapshot.record->Place(&project, snapshot.past->id);
        snapshot.record->links.assign(snapshot.past->links.begin(), snapshot.past->links.end());
    }
    for (const Snapshot& snapshot : snapshots) CompleteLinks(*snapshot.record);
    return reverse;
}

}  // namespace Standin
