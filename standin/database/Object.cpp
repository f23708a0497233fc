/*
 * Gives database objects their storage, copying and streaming, and implements the free functions
 * that work on an object together with those it owns. An object's own data here is its owner user;
 * its id and links belong to its record, which Adopt makes. Cloning therefore has two steps: Clone
 * carries the state over to a bare object, and Adopt gives that object a record.
 */
#include "host/database/Object.h"

#include "host/core/Channel.h"
#include "host/core/Exceptions.h"
#include "standin/core/Host.h"
#include "standin/database/CurrentUser.h"
#include "standin/database/Loading.h"
#include "standin/database/ObjectPool.h"
#include "standin/database/Record.h"

#include <algorithm>

namespace Ledra {

const VM::ClassInfo Object::classInfo{
    "Ledra::Object", VM::Guid("{6B1F0C52-7A44-4E0B-9C35-2D8E51A7F301}"), {1, 0}};

void* Object::operator new(std::size_t bytes)
{
    return ObjectPool::Allocate(bytes);
}

void Object::operator delete(void* block, std::size_t bytes) noexcept
{
    ObjectPool::Free(block, bytes);
}

// The copy's state passes through an isolated state, which holds neither id nor links.
std::unique_ptr<Object> Object::Clone() const
{
    std::unique_ptr<VM::Object> made = GetClassInfo().NewInstance();
    // Checked while `made` still owns the instance, so that it is freed when this throws.
    if (!dynamic_cast<Object*>(made.get()))
        throw VM::InternalErrorException(std::string(GetClassInfo().GetName()) + " has no factory");
    std::unique_ptr<Object> copy(static_cast<Object*>(made.release()));

    const auto state = CreateIsolatedState();
    StoreIsolatedState(*state);
    copy->RestoreIsolatedState(*state);
    return copy;
}

Ref<Object> Object::GetRef()
{
    return record ? record->GetRef() : nullptr;
}

ConstRef<Object> Object::GetRef() const
{
    return record ? record->GetRef() : nullptr;
}

void Object::SetOwnerUser(UserId user)
{
    WillChange();
    owner = user;
}

ErrorCode Object::Write(VM::OChannel& channel) const
{
    return channel.WriteAll(GetRef().GetId().value, owner);
}

// Takes the fields in the order in which Write puts them. During a load, an object with a record
// must pass Admit: one that has already joined must find its own id here, and another joins under
// the id read. Otherwise the id is read past and dropped.
ErrorCode Object::Read(VM::IChannel& channel)
{
    Id id;
    WillChange();
    if (const ErrorCode error = channel.ReadAll(id.value, owner)) return error;
    auto* loading = Standin::Loading::Current();
    return loading && record ? loading->Admit(*record, id) : NoError;
}

std::unique_ptr<Object::IsolatedState> Object::CreateIsolatedState() const
{
    return std::make_unique<IsolatedState>();
}

void Object::StoreIsolatedState(IsolatedState& state) const
{
    state.owner = owner;
}

void Object::RestoreIsolatedState(const IsolatedState& state)
{
    owner = state.owner;
}

ErrorCode Object::WriteIsolatedState(VM::OChannel& channel) const
{
    return channel.Write(owner);
}

ErrorCode Object::ReadIsolatedState(VM::IChannel& channel)
{
    WillChange();
    return channel.Read(owner);
}

// An object without a record, such as a fresh clone, has nothing to touch.
void Object::WillChange()
{
    if (record) record->Touch();
}

// Returns null for null or for anything that is not a database object, which is then destroyed.
// The current user becomes the owner, also of a clone; in a load, Read later replaces this with
// the stored owner.
Ref<Object> Adopt(std::unique_ptr<VM::Object> object)
{
    if (!dynamic_cast<Object*>(object.get())) return nullptr;

    std::unique_ptr<Object> adopted(static_cast<Object*>(object.release()));
    adopted->SetOwnerUser(Standin::RunState<Standin::CurrentUser>().id);
    return Record::Make(std::move(adopted))->GetRef();
}

void Delete(const CommonRefUntyped& object)
{
    if (Record* record = Record::Of(object))
        for (const auto& member : record->WithOwned()) member->Erase();
}

// Copies the object and what it owns, and links the copies as the originals are linked by
// ownership. Other links are not copied.
Ref<Object> CloneWithOwned(const CommonRefUntyped& object)
{
    Record* original = Record::Of(object);
    if (!original) return nullptr;

    // The original comes first in its family, which is small enough to be searched along.
    const auto family = original->WithOwned();
    std::vector<std::shared_ptr<Record>> copies;
    copies.reserve(family.size());
    for (const auto& member : family) copies.push_back(Adopt(member->object->Clone()).GetRecord());
    // `copies` runs parallel to `family`, so a member's index there finds its copy. The member
    // must be in the family.
    const auto copyOf = [&](const std::shared_ptr<Record>& member) {
        return copies[static_cast<std::size_t>(std::ranges::find(family, member) - family.begin())];
    };
    // An owning link is taken from its left end, the owner's, so that it is made once. If A owns
    // B, the family {A, B} gives copies {A', B'}, and A's link to B becomes one from A' to B'.
    for (std::size_t i = 0; i < family.size(); ++i)
        for (const LinkEnd& link : family[i]->links)
            if (link.side == Side::Left && link.GetAssociation()->IsOwning() && link.other->Exists())
                copies[i]->Attach({link.GetAssociation(), link.side, copyOf(link.other)});
    return copies.front()->GetRef();
}

RefList<Object> GetOwnedObjects(const CommonRefUntyped& object)
{
    RefList<Object> owned;
    if (Record* owner = Record::Of(object))
        for (const auto& member : owner->WithOwned())
            if (member.get() != owner) owned.emplace_back(member);
    return owned;
}

// The owned object stands on the right of an owning link; the first such link decides.
Ref<Object> GetOwnerObject(const CommonRefUntyped& object)
{
    if (const Record* record = Record::Of(object))
        for (const LinkEnd& link : record->links)
            if (link.side == Side::Right && link.GetAssociation()->IsOwning()) return Ref<Object>(link.other);
    return nullptr;
}

}  // namespace Ledra
