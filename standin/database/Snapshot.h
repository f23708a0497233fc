#pragma once

#include "standin/database/Record.h"

#include <deque>
#include <memory>
#include <vector>

namespace Standin {

/// An object as it was in the project at one time.
struct Snapshot {
    Snapshot(Ledra::Record& record, const Ledra::IdSpace& project);

    bool WasInProject() const { return state != nullptr; }
    /// Links to trial objects outside the project count for nothing.
    bool IsSameInProject(const Ledra::IdSpace& project) const;

    std::shared_ptr<Ledra::Record> record;
    Ledra::Id id;
    /// Null when the object was not in the project.
    std::shared_ptr<const Ledra::Object::IsolatedState> state;
    /// Most snapshots are of objects that a step made, which have none, so this list lies outside.
    std::vector<Ledra::LinkEnd> links;
    /// Whether the object must be in the project for the snapshot to apply. One that was deleted outside any
    /// command since then stays deleted.
    bool needsObject = false;
};

/// A command can touch a great many objects, and a deque grows without moving those it holds.
using Snapshots = std::deque<Snapshot>;

/// Brings the objects back to their snapshots, and gives the snapshots that reverse this. An object that was
/// not in the project is deleted. Links to objects without a snapshot are made or cut at the far end too.
Snapshots Restore(Snapshots snapshots, Ledra::IdSpace& project);

}  // namespace Standin
