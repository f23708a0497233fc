#include "standin/database/Record.h"

#include "standin/database/Journal.h"
#include "standin/database/ObjectPool.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Ledra {
namespace {

std::uint64_t nextId = 1;
std::uint64_t nextCreationNumber = 1;
/// The existing objects that are not in a project, by creation number.
std::map<std::uint64_t, Record*> outsideProject;

bool GroupedBefore(const LinkEnd& a, const LinkEnd& b)
{
    return std::tie(a.GetAssociation()->GetId(), a.side) < std::tie(b.GetAssociation()->GetId(), b.side);
}

}  // namespace

std::uint64_t Record::noticeRound = 1;
std::uint64_t Record::projectDepartures = 0;

std::shared_ptr<Record> Record::Make(std::unique_ptr<Object> object)
{
    auto record = std::allocate_shared<Record>(ObjectPool::Allocator<Record>());
    record->self = record;
    record->creationNumber = nextCreationNumber++;
    if (!object) return record;

    object->record = record.get();
    record->object = std::move(object);
    record->Place(nullptr, {});
    return record;
}

Record* Record::Of(const CommonRefUntyped& ref)
{
    Record* record = ref.GetRecord().get();
    return record && record->Exists() ? record : nullptr;
}

Id Record::TakeId()
{
    return {nextId++};
}

Id Record::PeekNextId()
{
    return {nextId};
}

void Record::ReserveIdsBelow(Id limit)
{
    nextId = std::max(nextId, limit.value);
}

RefList<Object> Record::GetOutsideProject()
{
    RefList<Object> objects;
    for (const auto& [number, record] : outsideProject) objects.push_back(record->GetRef());
    return objects;
}

void Record::ResetDatabase()
{
    for (const auto& object : GetOutsideProject()) Delete(object);
    nextId = 1;
}

bool Record::IsInProject() const
{
    return dynamic_cast<const Standin::Journal*>(space) != nullptr;
}

std::unique_ptr<Object::IsolatedState> Record::CaptureState() const
{
    auto state = object->CreateIsolatedState();
    object->StoreIsolatedState(*state);
    return state;
}

std::vector<std::shared_ptr<Record>> Record::WithOwned()
{
    std::vector<std::shared_ptr<Record>> family{Shared()};
    for (std::size_t i = 0; i < family.size(); ++i)
        for (const LinkEnd& link : family[i]->links)
            if (link.side == Side::Left && link.GetAssociation()->IsOwning() && link.other->Exists() &&
                std::ranges::find(family, link.other) == family.end())
                family.push_back(link.other);
    return family;
}

void Record::Touch()
{
    if (space && !IsNoticed()) space->WillChange(*this);
}

void Record::Join(IdSpace& target, Id newId)
{
    Touch();
    target.WillChange(*this);
    Place(&target, newId);
}

void Record::Erase()
{
    if (!Exists()) return;
    Touch();
    DetachAll();
    Vanish();
}

void Record::Place(IdSpace* target, Id newId)
{
    EndNoticeRound();
    if (space) {
        if (space != target && IsInProject()) ++projectDepartures;
        space->records.erase(id);
    }
    space = target;
    id = newId;
    if (space) space->records[id] = this;
    keepAlive = Shared();
    if (IsInProject())
        outsideProject.erase(creationNumber);
    else
        outsideProject[creationNumber] = this;
}

void Record::Vanish()
{
    EndNoticeRound();
    const auto lastHold = std::move(keepAlive);
    if (space) {
        if (IsInProject()) ++projectDepartures;
        space->records.erase(id);
    }
    space = nullptr;
    links = LinkList();
    outsideProject.erase(creationNumber);
}

std::span<LinkEnd> Record::GetLinks(const Association& association, Side side)
{
    // What a walk reads of a record lies in its first two lines.
    ObjectPool::ReadAhead(this, 2);
    const auto inGroup = [&](const LinkEnd& link) { return link.IsOf(association, side); };
    // Most records have a few links, which a plain loop passes fastest.
    LinkEnd* first = links.data();
    LinkEnd* const end = first + links.size();
    while (first != end && !inGroup(*first)) ++first;
    return {first, std::partition_point(first, end, inGroup)};
}

bool Record::IsOccupied(const Association& association, Side side)
{
    if (association.IsOrdered()) return side == Side::Right && !GetLinks(association, side).empty();
    return std::ranges::find(links, association.GetNumber(), &LinkEnd::association) != links.end();
}

std::optional<std::size_t> Record::FindPlace(const Association& association)
{
    const auto ends = GetLinks(association, Side::Right);
    if (ends.empty()) return std::nullopt;

    const LinkEnd& end = ends.front();
    const auto list = end.other->GetLinks(association, Side::Left);
    const auto isCurrent = [&] {
        return end.lastPlace < list.size() && list[end.lastPlace].other.get() == this;
    };
    if (!isCurrent()) {
        for (std::size_t place = 0; place < list.size(); ++place)
            for (LinkEnd& member : list[place].other->GetLinks(association, Side::Right))
                member.lastPlace = static_cast<std::uint32_t>(place);
    }
    return isCurrent() ? std::optional(end.lastPlace) : std::nullopt;
}

bool Record::IsMutual(const LinkEnd& link)
{
    if (link.side == Side::Right) return FindPlace(*link.GetAssociation()).has_value();
    const auto farEnds = link.other->GetLinks(*link.GetAssociation(), Side::Right);
    return !farEnds.empty() && farEnds.front().other.get() == this;
}

LinkEnd Record::Mirror(const LinkEnd& link)
{
    return {link.GetAssociation(), link.side == Side::Left ? Side::Right : Side::Left, Shared()};
}

void Record::Attach(const LinkEnd& link, const Record* before)
{
    Touch();
    link.other->Touch();
    AddEnd(link, before);
    link.other->AddEnd(Mirror(link));
}

void Record::Detach(const LinkEnd& link)
{
    Touch();
    link.other->Touch();
    link.other->RemoveEnd(Mirror(link));
    RemoveEnd(link);
}

void Record::DetachAll()
{
    while (!links.empty()) Detach(LinkEnd(links.back()));
}

void Record::AddEnd(const LinkEnd& link, const Record* before)
{
    auto [first, place] = std::equal_range(links.begin(), links.end(), link, GroupedBefore);
    if (before)
        place = std::find_if(first, place, [&](const LinkEnd& end) { return end.other.get() == before; });
    links.insert(place, link);
}

void Record::RemoveEnd(const LinkEnd& link)
{
    const auto found = std::find(links.rbegin(), links.rend(), link);
    if (found != links.rend()) links.erase(std::prev(found.base()));
}

}  // namespace Ledra
