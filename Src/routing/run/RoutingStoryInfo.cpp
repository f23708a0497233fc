/*
 * Reads the host's stories into a snapshot, picks out the current one and finds the story to which
 * an elevation belongs.
 */
#include "routing/run/RoutingStoryInfo.h"

#include <utility>

#include "geometry/Tolerance.h"
#include "host/HostApi.h"
#include "objectmodel/MEPObject.h"

namespace Routing {

void RoutingStoryInfo::Refresh()
{
    current = {};
    storyList = {};
    if (HostApi::EnvironmentQuery(storyList) != NoError) storyList = {};

    const int place = storyList.currentStory - storyList.firstStory;
    if (place >= 0 && std::cmp_less(place, storyList.stories.size()))
        current = storyList.stories[static_cast<std::size_t>(place)];
}

std::int16_t RoutingStoryInfo::StoryIndexAtLevel(double z) const
{
    // Counts up from the first story and needs the levels in rising order. With first story -1 and
    // levels -3, 0 and 3, z = 0 passes level 0, stops at 3 and gives 0.
    std::int16_t index = storyList.firstStory;
    for (std::size_t above = 1; above < storyList.stories.size(); ++above) {
        if (Kelvra::IsGreaterWithin(storyList.stories[above].level, z, Kelvra::FineTolerance)) break;
        ++index;
    }
    return index;
}

void AssignStoryByLevel(const RoutingStoryInfo& stories, const ObjectModel::MEPObjectRef& object)
{
    const std::int16_t story = stories.StoryIndexAtLevel(object->GetElevation());
    if (object->GetFloorNumber() != story) object->SetFloorNumber(story);
}

}  // namespace Routing
