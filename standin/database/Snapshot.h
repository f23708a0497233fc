#pragma once

#include "standin/database/Record.h"

#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace Standin {

/// An object as it was in the project at one time.
struct Snapshot {
    /// What an object that was in the project held then.
    struct Past {
        Ledra::Id id;
        std::unique_ptr<const Ledra::Object::IsolatedState> state;
        std::vector<Ledra::LinkEnd> links;
    };

    Snapshot(Ledra::Record& record, const Ledra::IdSpace& project);

    bool WasInProject() const { return past != nullptr; }
    /// Links to trial objects outside the project count for nothing.
    bool IsSameInProject(const Ledra::IdSpace& project) const;
    /// None when the object was not in the project.
    std::span<const Ledra::LinkEnd> GetLinks() const;

    std::shared_ptr<Ledra::Record> record;
    /// Null when the object was not in the project. Most snapshots are of objects that a step made, so a
    /// snapshot is small and the past lies outside.
    std::shared_ptr<const Past> past;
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
