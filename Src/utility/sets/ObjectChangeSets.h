#pragma once

#include "utility/sets/MEPObjectSet.h"

#include <cstdint>

namespace Utility {

/// What one edit did to the model. `Commit` brings everything that depends on it up to date.
struct ObjectChangeSets {
    /// What `Commit` does for the modified objects.
    enum UpdateFlag : std::uint32_t {
        UpdateConnectionData = 1,  // for the created objects too
        UpdateElevation = 2,
        NotifyHost = 4,
    };

    std::uint32_t updateFlags = UpdateConnectionData | UpdateElevation | NotifyHost;
    bool reportAll = true;             // created, modified and reconnected objects count as affected
    bool adoptNeighbours = false;      // created objects take the group and floor of their neighbours
    bool forceConnectionData = false;  // rewritten even where it is up to date

    MEPObjectConstSet created;
    MEPObjectConstSet deleted;  // still in the model until the commit
    MEPObjectConstSet modified;
    MEPObjectConstSet reconnected;
    MEPObjectConstSet alsoAffected;

    /// Both leave the flags alone.
    void Clear();
    void Merge(const ObjectChangeSets& other);

    /// In a sandbox only the deletions take place: its merge does the rest. The record stays filled.
    void Commit(bool inSandbox) const;
    void DeleteCreated() const;

    void CollectAffected(MEPObjectConstSet& affected) const;
    MEPObjectConstSet GetAffected() const;
};

}  // namespace Utility
