/*
 * The class ID goes first because the reader has to create an instance from it before that
 * instance can read its own data.
 */
#include "objectmodel/ObjectStream.h"

namespace ObjectModel {

ErrorCode WriteWithClass(VM::OChannel& channel, const Ledra::Object& object)
{
    if (const ErrorCode error = channel.Write(object.GetClassInfo().GetId())) return error;
    return object.Write(channel);
}

ErrorCode ReadWithClass(VM::IChannel& channel, Ledra::Ref<Ledra::Object>& object)
{
    VM::Guid classId;
    if (const ErrorCode error = channel.Read(classId)) return error;
    object = Ledra::Adopt(VM::New(classId));
    // A class ID that yields no object counts as bad data.
    if (!object) return ErrBadData;

    const ErrorCode error = object->Read(channel);
    if (error != NoError) Ledra::Delete(object);
    return error;
}

}  // namespace ObjectModel
