#include "host/database/Ref.h"

#include "host/core/Channel.h"
#include "host/core/Exceptions.h"
#include "standin/database/Loading.h"
#include "standin/database/ObjectPool.h"
#include "standin/database/Record.h"

namespace Ledra {

const VM::ClassInfo* CommonRefUntyped::GetClassInfo() const
{
    return record && record->object ? &record->object->GetClassInfo() : nullptr;
}

Id CommonRefUntyped::GetId() const
{
    return record ? record->id : Id();
}

IdSpace* CommonRefUntyped::GetIdSpace() const
{
    return record ? record->space : nullptr;
}

void CommonRefUntyped::GenerateId(IdSpace& space) const
{
    if (!ObjectExists()) return;
    for (const auto& member : record->WithOwned())
        if (member->space != &space) member->Join(space, Record::TakeId());
}

ErrorCode CommonRefUntyped::WriteRef(VM::OChannel& channel) const
{
    return channel.Write(ObjectExists() ? record->id.value : 0);
}

ErrorCode CommonRefUntyped::ReadUntyped(VM::IChannel& channel)
{
    Id id;
    if (const ErrorCode error = channel.Read(id.value)) return error;
    if (id.IsNull())
        record = nullptr;
    else if (auto* loading = Standin::Loading::Current())
        record = loading->Expect(id);
    else
        record = GetProjectIdSpace().Find(id).GetRecord();
    return NoError;
}

std::uint64_t CommonRefUntyped::GetCreationNumber() const
{
    return record ? record->creationNumber : 0;
}

Object* CommonRefUntyped::GetObject() const
{
    if (!record || !record->Exists()) return nullptr;
    // A pass over elements in the order they were made, such as a selection's, reads the first line of
    // each record and the object.
    ObjectPool::ReadAhead(record.get(), 1);
    ObjectPool::ReadAhead(record->object.get(), 1);
    return record->object.get();
}

Object& CommonRefUntyped::RequireObject() const
{
    if (Object* object = GetObject()) return *object;
    throw VM::InternalErrorException(record ? "a deleted object was used" : "a null reference was used");
}

Object* CommonRefUntyped::RequestModification() const
{
    if (record) record->Touch();
    return GetObject();
}

}  // namespace Ledra
