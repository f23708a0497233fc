#pragma once

#include "host/core/ClassInfo.h"
#include "host/core/Guid.h"
#include "objectmodel/Refs.h"

#include <vector>

namespace ObjectModel {

/// The record that the host stores for each element subtype. It is empty now that the object database stores
/// the MEP objects; its first version held those of the subtype.
class ExtendedDataWrapper {
public:
    static const VM::ClassInfo& GetClassInfo();

    ExtendedDataWrapper() = default;
    /// For the elements whose creator tool has this main GUID.
    explicit ExtendedDataWrapper(const VM::Guid& guid) : guid(guid) {}

    ErrorCode Write(VM::OChannel& channel);
    ErrorCode Read(VM::IChannel& channel);

    const std::vector<ConstMEPObjectRef>& GetObjects() const { return objects; }

private:
    void CollectObjects();
    ErrorCode WriteObjects(VM::OChannel& channel);
    ErrorCode ReadObjects(VM::IChannel& channel);

    VM::Guid guid;
    std::vector<ConstMEPObjectRef> objects;
};

}  // namespace ObjectModel
