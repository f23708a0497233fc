/*
 * Holds the settings as whole numbers in memory and mirrors them to a file of NAME=VALUE items.
 * Construction loads the file if there is one, lays the run's flags over it and writes the result
 * back. Later changes rewrite the whole file at once, while the getters look only in memory.
 */
#include "standin/core/FlagStore.h"

#include "host/core/Files.h"
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace Standin {

FlagStore::FlagStore() : file(Host::Current().GetOptions().settingsFile)
{
    if (Ferro::File(file).Exists()) Load();
    // Comes after loading, so a flag given for this run wins over the stored one and is then
    // stored itself.
    for (const auto& [name, text] : Host::Current().GetOptions().flags) Set(name, text);
    if (Store() != NoError)
        throw ScriptError(fmt::format("cannot write the settings file {}", file.string()));
}

std::optional<std::int32_t> FlagStore::ParseValue(std::string_view text)
{
    if (text == "true" || text == "false") return text == "true";
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x", "+5", an empty text and values beyond 32 bits
    // are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> FlagStore::GetBool(std::string_view key, std::string_view name) const
{
    const auto value = GetLong(key, name);
    if (!value) return std::nullopt;
    return *value != 0;
}

std::optional<std::int32_t> FlagStore::GetLong(std::string_view, std::string_view name) const
{
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

ErrorCode FlagStore::SetBool(std::string_view, std::string_view name, bool value)
{
    // The new value holds in memory even if storing it fails; the caller learns of that from the
    // returned error.
    values[std::string(name)] = value;
    return Store();
}

void FlagStore::SetFlag(const std::string& name, std::string_view text)
{
    Set(name, text);
    if (Store() != NoError)
        throw ScriptError(fmt::format("cannot write the settings file {}", file.string()));
}

void FlagStore::Load()
{
    const auto content = Ferro::File(file).Read();
    if (!content) throw ScriptError(fmt::format("cannot read the settings file {}", file.string()));

    std::istringstream lines(*content);
    for (std::string line; lines >> line;) {
        // Splits at the first sign, so "A=B=1" has the value "B=1", which Set refuses.
        const std::size_t sign = line.find('=');
        if (sign == line.npos)
            throw ScriptError(
                fmt::format("{} is no settings file; each line must be NAME=VALUE", file.string()));
        Set(line.substr(0, sign), line.substr(sign + 1));
    }
}

void FlagStore::Set(const std::string& name, std::string_view text)
{
    // Parsed before the map is touched, so a bad text leaves the earlier value in place.
    const auto value = ParseValue(text);
    if (!value) throw ScriptError(fmt::format("the flag {} must be true, false or a whole number", name));
    values[name] = *value;
}

ErrorCode FlagStore::Store() const
{
    // Without a settings file the flags last only for the run, and that counts as success.
    if (file.empty()) return NoError;
    std::string content;
    // Truth values are written as 1 and 0, which ParseValue reads back as numbers.
    for (const auto& [name, value] : values) content += fmt::format("{}={}\n", name, value);
    return Ferro::File(file).Write(content);
}

}  // namespace Standin

VMPref::RootKey* VMPref::OpenRootKey()
{
    // Null tells callers that no run is open. Otherwise the first call may construct the store,
    // and with it read and write the settings file.
    return Standin::Host::IsRunning() ? &Standin::RunState<Standin::FlagStore>() : nullptr;
}
