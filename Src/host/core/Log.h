#pragma once

#include <string_view>

namespace VM {

/// Adds a line to the report that the user reads.
void WriteReport(std::string_view line);

/// The host's log, which is meant for developers.
class FastLogger {
public:
    static void Warn(std::string_view topic, std::string_view text);
};

}  // namespace VM
