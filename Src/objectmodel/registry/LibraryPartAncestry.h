#pragma once

#include "host/core/Guid.h"

#include <vector>

namespace ObjectModel {

/// Walks from a library part up through its parents. The walk ends below the plain-object subtype, at a
/// part that the library lacks or that has no parent, and where a faulty library closes a circle.
class LibraryPartAncestry {
public:
    explicit LibraryPartAncestry(const VM::UnID& part);

    const VM::UnID& GetCurrent() const { return current; }
    /// The main GUIDs of the parts that `Ascend` has been asked to leave, the lowest first.
    const std::vector<VM::Guid>& GetPassed() const { return passed; }

    /// False when the walk has ended.
    bool Ascend();

private:
    VM::Guid root;
    VM::UnID current;
    std::vector<VM::Guid> passed;
};

}  // namespace ObjectModel
