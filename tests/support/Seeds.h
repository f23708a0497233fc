#pragma once

#include <cstdlib>
#include <string>
#include <utility>

namespace Testing {

/// The seeds that an environment variable names as FIRST-LAST, or a single one; the defaults where it is
/// unset.
inline std::pair<unsigned, unsigned> SeedRange(const char* variable, unsigned first, unsigned last)
{
    const char* text = std::getenv(variable);
    if (!text || !*text) return {first, last};
    const std::string range = text;
    const auto dash = range.find('-');
    first = static_cast<unsigned>(std::stoul(range.substr(0, dash)));
    return {first,
            dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(range.substr(dash + 1)))};
}

}  // namespace Testing
