#pragma once

#include "host/core/Errors.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace VMPref {

/// The user's settings, which outlive projects and runs. A value is addressed by a sub-key and a name.
class RootKey {
public:
    virtual ~RootKey() = default;

    virtual std::optional<bool> GetBool(std::string_view key, std::string_view name) const = 0;
    virtual std::optional<std::int32_t> GetLong(std::string_view key, std::string_view name) const = 0;
    virtual ErrorCode SetBool(std::string_view key, std::string_view name, bool value) = 0;
};

/// Null when the store cannot be opened. The host owns it.
RootKey* OpenRootKey();

}  // namespace VMPref
