#pragma once

#include "utility/References.h"

#include <cstdint>
#include <vector>

// What the passes of a set do with one object. Each answers false for a missing object.
namespace Utility {

bool DeleteMEPElement(const MEPObjectRef& object);
/// True only when the object was added.
bool AddToProjectIfMissing(const MEPObjectRef& object);
bool RefreshConnectionDataIfOutdated(const MEPObjectRef& object, bool force = false);
bool RecomputeReferenceZ(const MEPObjectRef& object);
/// Registers the object's element as changed; false when the element belongs to no database.
bool NotifyHostElementChanged(const ConstMEPObjectRef& object);

/// Deletes the objects with their elements, and empties the list.
void DeleteAllObjects(std::vector<MEPObjectRef>& objects);

/// Gives every port of an object one MEP system.
struct PortSystemSetter {
    std::int16_t systemIndex = 0;

    bool operator()(const MEPObjectRef& object) const;
};

struct PortSystemPair {
    ConstPortRef port;
    std::int16_t systemIndex = 0;
};

void ApplyPortSystemPairs(const std::vector<PortSystemPair>& pairs);
/// The same for ports that the user may not be allowed to edit.
void ApplyPortSystemPairsLogical(const std::vector<PortSystemPair>& pairs);

}  // namespace Utility
