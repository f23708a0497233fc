#pragma once

#include <cstdint>

namespace Utility {

/// What an elevation is entered relative to.
enum class LevelReference : std::int32_t {
    ProjectZero = 0,
    CurrentStory = 1,
    FirstReferenceLevel = 2,
    SecondReferenceLevel = 3,
    PreviousSegment = 4,  ///< the last segment of the running route that is not vertical
};

}  // namespace Utility
