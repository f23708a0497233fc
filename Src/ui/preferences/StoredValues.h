#pragma once

#include "geometry/services/FactoryDefaultsReader.h"

#include <cstdint>
#include <optional>
#include <type_traits>

// What the records of the preference blob have in common.
namespace UI {

/// The limits, in metres, of the sizes that the dialogs let the user give. A stored size outside them came
/// from a damaged file, and would give elements that size.
constexpr double SmallestSize = 0.005;
constexpr double LargestSize = 100.0;

/// The limits, in metres, of the segment length limits that the preferences dialog lets the user give.
constexpr double ShortestLengthLimit = 0.1;
constexpr double LongestLengthLimit = 6000.0;

/// Whether a value that was read is one of the consecutive values from `first` to `last`.
template <class T>
constexpr bool IsBetween(T value, T first, T last)
{
    return first <= value && value <= last;
}

/// Reads a factory item as the type of the field. A missing item leaves the field alone and gives false.
template <class T>
bool ReadFactoryValue(const Utility::FactoryDefaultsReader& reader, int index, T& field)
{
    const auto take = [&field](const auto& value) {
        if (value) field = static_cast<T>(*value);
        return value.has_value();
    };
    if constexpr (std::is_same_v<T, bool>)
        return take(reader.ReadBool(index));
    else if constexpr (std::is_same_v<T, double>)
        return take(reader.ReadDouble(index));
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return take(reader.ReadShort(index));
    else
        return take(reader.ReadLong(index));
}

}  // namespace UI
