/*
 * Parses a number strictly, refusing trailing text, infinities and NaN.
 */
#include "standin/core/Numbers.h"

#include <charconv>
#include <cmath>

namespace Standin {

std::optional<double> ParseNumber(std::string_view text)
{
    // from_chars takes no plus sign. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace Standin
