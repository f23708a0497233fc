#pragma once

#include <cstdint>
#include <string>

#include "host/services/HostRequests.h"
#include "objectmodel/Refs.h"

namespace Routing {

/// The stories of the project, as they were at construction or at the last `Refresh`.
class RoutingStoryInfo {
public:
    RoutingStoryInfo() { Refresh(); }

    void Refresh();

    /// Of the current story; 0 and empty when the host has no stories to tell.
    double GetLevel() const { return current.level; }
    const std::string& GetName() const { return current.name; }
    double ToStoryRelative(double z) const { return z - current.level; }

    /// The highest story that is not above z, or the first when all are.
    std::int16_t StoryIndexAtLevel(double z) const;

private:
    StoryEntry current;
    StoryInfo storyList;
};

/// Makes the story at the object's elevation its home story.
void AssignStoryByLevel(const RoutingStoryInfo& stories, const ObjectModel::MEPObjectRef& object);

}  // namespace Routing
