#pragma once

#include <optional>
#include <string_view>

namespace Standin {

/// Reads the whole text as a finite number, without the locale.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Standin
