#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Kelvra {

/// Takes the number that the text starts with, after any blanks, off the text. Ignores the locale.
template <class Number>
std::optional<Number> TakeLeadingNumber(std::string_view& text)
{
    while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(stop - text.data());
    return number;
}

template <class Number>
std::optional<Number> ReadLeadingNumber(std::string_view text)
{
    return TakeLeadingNumber<Number>(text);
}

}  // namespace Kelvra
