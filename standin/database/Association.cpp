#include "host/database/Association.h"

#include "standin/database/ObjectPool.h"
#include "standin/database/Record.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace Ledra {

constinit std::array<const Association*, MostAssociations> associationsByNumber{};

namespace {

std::unordered_map<VM::Guid, const Association*>& Associations()
{
    static std::unordered_map<VM::Guid, const Association*> associations;
    return associations;
}

std::span<LinkEnd> LinksOf(const CommonRefUntyped& object, const Association& association, Side side)
{
    return object.IsNull() ? std::span<LinkEnd>() : object.GetRecord()->GetLinks(association, side);
}

bool CanStand(const CommonRefUntyped& end, const Association& association, Side side)
{
    Record* record = end.GetRecord().get();
    if (!record || record->IsOccupied(association, side)) return false;
    return record->IsStandBy() || (record->Exists() && association.Accepts(side, *record->object));
}

bool Owns(Record& owner, const CommonRefUntyped& object)
{
    const auto family = owner.WithOwned();
    return std::ranges::find(family, object.GetRecord()) != family.end();
}

}  // namespace

ErrorCode Connect(const Association& association, const CommonRefUntyped& left, const CommonRefUntyped& right,
                  const CommonRefUntyped& before)
{
    if (left == right || !CanStand(left, association, Side::Left) ||
        !CanStand(right, association, Side::Right))
        return ErrParam;
    if (!before.IsNull() && !association.IsConnected(left, before)) return ErrParam;
    if (association.IsOwning() && Owns(*right.GetRecord(), left)) return ErrParam;

    Record& leftRecord = *left.GetRecord();
    leftRecord.Attach({&association, Side::Left, right.GetRecord()}, before.GetRecord().get());
    if (association.IsOwning() && leftRecord.space && !right.GetRecord()->IsInProject())
        right.GenerateId(*leftRecord.space);
    return NoError;
}

Association::Association(const VM::Guid& id, AssociationProperties properties, bool ordered,
                         ClassTest acceptsLeft, ClassTest acceptsRight)
    : id(id), properties(properties), ordered(ordered), acceptsLeft(acceptsLeft), acceptsRight(acceptsRight)
{
    Associations().emplace(id, this);
    // The slot of an association that has gone serves the next one.
    const auto free = std::ranges::find(associationsByNumber, nullptr);
    if (free == associationsByNumber.end()) throw std::length_error("too many associations");
    number = static_cast<std::uint16_t>(free - associationsByNumber.begin());
    *free = this;
}

Association::~Association()
{
    if (Find(id) == this) Associations().erase(id);
    associationsByNumber[number] = nullptr;
}

const Association* Association::Find(const VM::Guid& id)
{
    const auto found = Associations().find(id);
    return found == Associations().end() ? nullptr : found->second;
}

ErrorCode Association::Link(const CommonRefUntyped& left, const CommonRefUntyped& right,
                            const CommonRefUntyped& before) const
{
    return Connect(*this, left, right, before);
}

ErrorCode Association::Disconnect(const CommonRefUntyped& left, const CommonRefUntyped& right) const
{
    if (!IsConnected(left, right)) return ErrParam;
    left.GetRecord()->Detach({this, Side::Left, right.GetRecord()});
    return NoError;
}

bool Association::IsConnected(const CommonRefUntyped& left, const CommonRefUntyped& right) const
{
    return !left.IsNull() && GetPartner(right, Side::Right) == left.GetRecord();
}

bool Association::IsConnectedOnLeft(const CommonRefUntyped& object) const
{
    return !LinksOf(object, *this, Side::Left).empty();
}

bool Association::IsConnectedOnRight(const CommonRefUntyped& object) const
{
    return !LinksOf(object, *this, Side::Right).empty();
}

std::size_t Association::GetConnectionCount(const CommonRefUntyped& left) const
{
    return LinksOf(left, *this, Side::Left).size();
}

std::shared_ptr<Record> Association::GetPartner(const CommonRefUntyped& object, Side side,
                                                std::size_t index) const
{
    const auto links = LinksOf(object, *this, side);
    if (index >= links.size()) return nullptr;
    const std::shared_ptr<Record>& partner = links[index].other;
    ObjectPool::ReadAroundFarEnd(object.GetRecord().get(), partner.get());
    return partner;
}

int Association::GetPosition(const CommonRefUntyped& right) const
{
    const auto place = right.IsNull() ? std::nullopt : right.GetRecord()->FindPlace(*this);
    return place ? static_cast<int>(*place) : -1;
}

}  // namespace Ledra
