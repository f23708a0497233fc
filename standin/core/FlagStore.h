#pragma once

#include "host/core/Settings.h"

#include <filesystem>
#include <map>
#include <string>

namespace Standin {

/// The user's settings. The stand-in serves one module, so a name alone addresses a value.
class FlagStore : public VMPref::RootKey {
public:
    /// Reads the run's settings file and flags. Throws ScriptError when they cannot be used.
    FlagStore();

    /// Reads "true", "false" or a whole number.
    static std::optional<std::int32_t> ParseValue(std::string_view text);
    /// As the user would change the registry. Throws ScriptError for a value that cannot be used.
    void SetFlag(const std::string& name, std::string_view text);

    std::optional<bool> GetBool(std::string_view key, std::string_view name) const override;
    std::optional<std::int32_t> GetLong(std::string_view key, std::string_view name) const override;
    ErrorCode SetBool(std::string_view key, std::string_view name, bool value) override;

private:
    void Load();
    void Set(const std::string& name, std::string_view text);
    ErrorCode Store() const;

    std::filesystem::path file;
    std::map<std::string, std::int32_t, std::less<>> values;
};

}  // namespace Standin
