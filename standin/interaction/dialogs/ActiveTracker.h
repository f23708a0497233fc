#pragma once

#include "host/core/Coord.h"

#include <functional>

namespace Trakka {
class Tracker;
}

namespace Standin {

/// Shows a tracker for the length of one input, so that `type` reaches it. Scopes nest.
class ActiveTracker {
public:
    /// How the host's own items read and move the cursor.
    struct Cursor {
        std::function<VM::Coord3()> get;
        std::function<void(const VM::Coord3&)> moveTo;
    };

    /// The tracker may be null, and may be destroyed before the scope ends.
    ActiveTracker(Trakka::Tracker* tracker, Cursor cursor);
    ActiveTracker(const ActiveTracker&) = delete;
    ActiveTracker& operator=(const ActiveTracker&) = delete;
    ~ActiveTracker();

    /// The innermost scope, or null.
    static ActiveTracker* Current();
    /// Takes a tracker that is being destroyed out of every scope.
    static void Forget(const Trakka::Tracker& tracker);

    Trakka::Tracker* GetTracker() const { return tracker; }
    const Cursor& GetCursor() const { return cursor; }

private:
    Trakka::Tracker* tracker;
    Cursor cursor;
    ActiveTracker* outer;
};

}  // namespace Standin
