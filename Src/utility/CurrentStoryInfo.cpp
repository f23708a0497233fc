/*
 * Looks up the current story's level in the host's story table, once per object.
 */
#include "utility/CurrentStoryInfo.h"

#include "host/HostApi.h"

#include <iterator>

namespace Utility {

CurrentStoryInfo::CurrentStoryInfo()
{
    StoryInfo info;
    if (HostApi::EnvironmentQuery(info) != NoError) return;

    // With firstStory -1 and currentStory 2 the index is 3.
    const int position = info.currentStory - info.firstStory;
    if (position >= 0 && position < std::ssize(info.stories)) level = info.stories[position].level;
}

}  // namespace Utility
