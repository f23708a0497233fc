#pragma once

#include "standin/library/Part.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The parts that ship with the library.
namespace Standin {

/// A part that cannot be placed, and only classifies those below it.
struct SubtypeRow {
    std::string_view name;
    std::string_view mainGuid;
    std::string_view parent;
    /// The resource id under which the building-services support add-on publishes it; 0 for none.
    std::int32_t supportId = 0;
    /// A parent of generated parts declares parameters for so many ports of this domain.
    PartDomain generatedDomain = PartDomain::None;
    int generatedPorts = 0;
};

struct PartRow {
    std::string_view name;
    VM::Guid mainGuid;
    std::string_view parent;
    std::shared_ptr<const PartKind> kind;
    /// The code of the tool whose default it is.
    std::string_view tool;
    /// From before parts stated their version.
    bool legacy = false;
};

std::span<const SubtypeRow> GetSubtypeTable();
const std::vector<PartRow>& GetPartTable();

}  // namespace Standin
