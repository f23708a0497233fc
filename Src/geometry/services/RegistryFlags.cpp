#include "geometry/services/RegistryFlags.h"

#include "host/core/Settings.h"

namespace Kelvra {
namespace {

constexpr std::string_view ModuleKey = "Conveyra";

}  // namespace

bool GetBoolPreference(const RegistryFlag<bool>& flag)
{
    const VMPref::RootKey* root = VMPref::OpenRootKey();
    return root != nullptr ? root->GetBool(ModuleKey, flag.name).value_or(flag.fallback) : flag.fallback;
}

std::int32_t GetLongPreference(const RegistryFlag<std::int32_t>& flag)
{
    const VMPref::RootKey* root = VMPref::OpenRootKey();
    return root != nullptr ? root->GetLong(ModuleKey, flag.name).value_or(flag.fallback) : flag.fallback;
}

ErrorCode SetBoolPreference(const RegistryFlag<bool>& flag, bool value)
{
    VMPref::RootKey* root = VMPref::OpenRootKey();
    return root != nullptr ? root->SetBool(ModuleKey, flag.name, value) : ErrBadData;
}

}  // namespace Kelvra
