/*
 * Loads the tracker's labels by index from one string list, so the enumerator values must match
 * that list's entries.
 */
#pragma once

#include "geometry/services/IndexedStrings.h"

#include <string>

namespace Routing {

enum class TrackerLabel { Elevation = 1, Slope = 2, ConstructionMethod = 3, Length = 4 };

inline std::string GetTrackerLabel(TrackerLabel label)
{
    constexpr int TrackerLabelList = 6030;
    return LoadIndexedString(TrackerLabelList, label);
}

}  // namespace Routing
