/*
 * Stores and restores a versioned record around a list of MEP objects. Write and Read each open a
 * frame with the class info, and the main version that the frame reports selects the body: a
 * counted object list for version 1, nothing for version 2. A version 1 write first gathers the
 * list from the current database, while a read fills it from the channel.
 */
#include "objectmodel/ExtendedDataWrapper.h"

#include "geometry/services/HostEnvironment.h"
#include "host/core/Frame.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"
#include "objectmodel/ObjectStream.h"

namespace ObjectModel {

namespace {

constexpr std::uint16_t VersionWithObjects = 1;
constexpr std::uint16_t EmptyVersion = 2;

const VM::ClassInfo classInfo{
    "ExtendedDataWrapper", VM::Guid("{9DB83DD1-CFA8-4598-ACF8-744426B1ECBF}"), {EmptyVersion, 0}};

}  // namespace

const VM::ClassInfo& ExtendedDataWrapper::GetClassInfo()
{
    return classInfo;
}

ErrorCode ExtendedDataWrapper::Write(VM::OChannel& channel)
{
    const VM::OutputFrame frame(channel, classInfo);
    switch (frame.GetMainVersion()) {
    case VersionWithObjects: return WriteObjects(channel);
    case EmptyVersion: return NoError;
    default: return ErrBadData;
    }
}

ErrorCode ExtendedDataWrapper::Read(VM::IChannel& channel)
{
    const VM::InputFrame frame(channel, classInfo);
    if (frame.GetStatus() != NoError) return frame.GetStatus();
    switch (frame.GetMainVersion()) {
    case VersionWithObjects: return ReadObjects(channel);
    case EmptyVersion: return NoError;
    default: return ErrBadData;
    }
}

void ExtendedDataWrapper::CollectObjects()
{
    objects.clear();
    const Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    // Without a database the list stays empty, and WriteObjects then writes a count of zero.
    if (!database) return;

    const bool withProxies = Elvo::UtilityFunctions::IsProxyObjectSavingEnabled();
    for (const auto& element : database->GetElements(GetSymbolTypeId())) {
        const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
        const ConstMEPObjectRef object = MEPObjectOfSymbol(symbol);
        // The lookup gives null for a null symbol, so a non-null object also proves that the
        // symbol can be dereferenced here.
        if (!object || symbol->GetCreatorToolUnID().main != guid) continue;
        if (withProxies || !Elvo::ReferenceElemBase::IsProxyObject(symbol)) objects.push_back(object);
    }
}

ErrorCode ExtendedDataWrapper::WriteObjects(VM::OChannel& channel)
{
    CollectObjects();
    // The count goes first because ReadObjects has no end mark to look for and relies on it to
    // know when to stop.
    if (const ErrorCode error = channel.Write(static_cast<std::uint32_t>(objects.size()))) return error;
    for (const ConstMEPObjectRef& object : objects) {
        if (const ErrorCode error = WriteWithClass(channel, *object)) return error;
    }
    return NoError;
}

ErrorCode ExtendedDataWrapper::ReadObjects(VM::IChannel& channel)
{
    std::uint32_t count = 0;
    if (const ErrorCode error = channel.Read(count)) return error;
    for (std::uint32_t i = 0; i < count; ++i) {
        Ledra::Ref<Ledra::Object> object;
        if (const ErrorCode error = ReadWithClass(channel, object)) return error;
        // An object of another class is not taken into the list, so it is deleted here before the
        // read fails. Objects read before it stay in the list.
        if (!Ledra::Is<MEPObject>(object)) {
            Ledra::Delete(object);
            return ErrBadData;
        }
        objects.push_back(MEPObject::CastFrom(object));
    }
    return NoError;
}

}  // namespace ObjectModel
