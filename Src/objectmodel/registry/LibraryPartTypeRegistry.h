#pragma once

#include "host/core/ClassInfo.h"
#include "host/core/Guid.h"
#include "objectmodel/Refs.h"

#include <memory>

namespace BexelElem {
class LumoBasedElemDefault;
}

// Which MEP class stands behind a library part: that of the nearest base part among its ancestors.
namespace IFC {

/// A kind of library part. The kinds are named after IFC entities, but only classify parts.
class IFCBase {
public:
    virtual ~IFCBase() = default;

    virtual const VM::ClassInfo& GetMEPClassInfo() const = 0;
    /// A bare object, without element or ports.
    virtual ObjectModel::MEPObjectRef CreateMEPObject() const = 0;
};

/// Lets the lookups of one run share their answers. The first lookup with a fresh flag empties the cache.
struct TypeCacheFlag {
    bool isCacheValid = false;
};

/// Null when the part is no MEP part.
std::unique_ptr<IFCBase> CreateTypeOfLibraryPart(const VM::UnID& part, TypeCacheFlag* cacheFlag = nullptr);
std::unique_ptr<IFCBase> CreateTypeOfDefault(const BexelElem::LumoBasedElemDefault& settings,
                                             TypeCacheFlag* cacheFlag = nullptr);

}  // namespace IFC
