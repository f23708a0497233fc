#pragma once

#include "standin/core/Registry.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Standin {

using Json = nlohmann::ordered_json;

/// One key of the dump.
struct DumpSection {
    std::string_view key;
    Json (*make)();
    int order = 0;
};
using DumpSections = Registered<DumpSection>;

/// The state of the current run. A key of the contract that no section makes is empty.
Json MakeDump();

}  // namespace Standin
