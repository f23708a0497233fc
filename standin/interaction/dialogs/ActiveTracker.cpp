#include "standin/interaction/dialogs/ActiveTracker.h"

#include <utility>

namespace Standin {

namespace {

ActiveTracker* innermost = nullptr;

}  // namespace

ActiveTracker::ActiveTracker(Trakka::Tracker* tracker, Cursor cursor)
    : tracker(tracker), cursor(std::move(cursor)), outer(std::exchange(innermost, this))
{
}

ActiveTracker::~ActiveTracker()
{
    innermost = outer;
}

ActiveTracker* ActiveTracker::Current()
{
    return innermost;
}

void ActiveTracker::Forget(const Trakka::Tracker& tracker)
{
    for (ActiveTracker* scope = innermost; scope; scope = scope->outer)
        if (scope->tracker == &tracker) scope->tracker = nullptr;
}

}  // namespace Standin
