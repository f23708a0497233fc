#pragma once

#include "host/core/Errors.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace VM {

class IChannel;
class OChannel;

/// A 128-bit identifier; null by default.
class Guid {
public:
    constexpr Guid() = default;
    constexpr Guid(std::uint64_t high, std::uint64_t low) : high(high), low(low) {}
    /// Null when the text is not a GUID.
    constexpr explicit Guid(std::string_view text) : Guid(Parse(text).value_or(Guid())) {}

    /// Reads the 8-4-4-4-12 form in either case, with or without braces.
    static constexpr std::optional<Guid> Parse(std::string_view text)
    {
        if (text.starts_with('{') && text.ends_with('}')) text = text.substr(1, text.size() - 2);
        constexpr std::string_view Pattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
        constexpr std::string_view Digits = "0123456789ABCDEF0123456789abcdef";
        if (text.size() != Pattern.size()) return std::nullopt;
        Guid guid;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (Pattern[i] == '-' && text[i] == '-') continue;
            const std::size_t digit = Digits.find(text[i]);
            if (Pattern[i] == '-' || digit == Digits.npos) return std::nullopt;
            guid = {guid.high << 4 | guid.low >> 60, guid.low << 4 | digit % 16};
        }
        return guid;
    }

    /// A random GUID, different in every run.
    static Guid Generate();

    constexpr bool IsNull() const { return high == 0 && low == 0; }
    constexpr std::uint64_t GetHigh() const { return high; }
    constexpr std::uint64_t GetLow() const { return low; }
    /// Upper case, without braces.
    std::string ToUniString() const;

    ErrorCode Write(OChannel& channel) const;
    ErrorCode Read(IChannel& channel);

    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

/// The unique id of a library part. The main GUID stays the same across revisions.
struct UnID {
    Guid main;
    Guid revision;

    bool IsNull() const { return main.IsNull() && revision.IsNull(); }
    /// "{main}-{revision}".
    std::string ConvertToString() const;
    /// A malformed text gives ErrBadData and leaves the id as it was.
    ErrorCode ConvertFromString(std::string_view text);

    auto operator<=>(const UnID&) const = default;
};

}  // namespace VM

template <>
struct std::hash<VM::Guid> {
    std::size_t operator()(const VM::Guid& guid) const noexcept
    {
        return guid.GetHigh() * 31 + guid.GetLow();
    }
};
