#pragma once

#include "host/core/Errors.h"

#include <cstdint>
#include <string_view>

namespace Kelvra {

/// A user's setting that outlives projects and runs, and its value while none is stored.
template <class Value>
struct RegistryFlag {
    std::string_view name;
    Value fallback;
};

namespace Flags {

constexpr RegistryFlag<bool> ExportDefaults{"ExportDefaults", false};
constexpr RegistryFlag<bool> EnableMEPModelingAutomatically{"EnableMEPModelingAutomatically", true};
constexpr RegistryFlag<bool> RoutingPaletteVisible{"RoutingPaletteVisible", true};
constexpr RegistryFlag<bool> RoutingErrorsDialogVisible{"RoutingErrorsDialogVisible", true};
constexpr RegistryFlag<std::int32_t> DebugInfoTag{"DebugInfoTag", 0};
constexpr RegistryFlag<std::int32_t> ConnectPossibleConnectionsLimit{"ConnectPossibleConnectionsLimit", 100};

}  // namespace Flags

// A flag that cannot be read has its fallback value.
bool GetBoolPreference(const RegistryFlag<bool>& flag);
std::int32_t GetLongPreference(const RegistryFlag<std::int32_t>& flag);

ErrorCode SetBoolPreference(const RegistryFlag<bool>& flag, bool value);

}  // namespace Kelvra
