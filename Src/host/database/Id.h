#pragma once

#include "host/core/Guid.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Ledra {

/// Names an object within an id space. One counter serves all spaces; 0 is no id.
struct Id {
    std::uint64_t value = 0;

    bool IsNull() const { return value == 0; }
    VM::Guid ToGuid() const { return {0, value}; }
    std::string ToString() const { return ToGuid().ToUniString(); }

    auto operator<=>(const Id&) const = default;
};

}  // namespace Ledra

template <>
struct std::hash<Ledra::Id> {
    std::size_t operator()(Ledra::Id id) const noexcept { return id.value; }
};
