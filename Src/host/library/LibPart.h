#pragma once

#include "host/core/Containers.h"
#include "host/core/Guid.h"

#include <utility>

namespace Librix {

/// Names a library part, whether or not the library holds it.
class LibPartId {
public:
    LibPartId() = default;
    LibPartId(const VM::UnID& unId, VM::UniString name) : unId(unId), name(std::move(name)) {}

    const VM::UnID& GetUnId() const { return unId; }
    const VM::UniString& GetName() const { return name; }

    bool operator==(const LibPartId&) const = default;

private:
    VM::UnID unId;
    VM::UniString name;
};

/// An entry of the library.
struct LibPart {
    LibPartId id;
    VM::UnID parent;  ///< null for the root of the hierarchy
    bool isPlaceable = false;
    bool isAvailable = true;
};

/// The ancestors of a part, from the root of the hierarchy down to its parent.
struct AncestryInfo {
    VM::Array<VM::UnID> ancestors;
    bool isTemplate = false;
};

}  // namespace Librix
