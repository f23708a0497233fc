/*
 * Converts text between UTF-8, which the names call Ansi, and UTF-16, and packs UTF-16 units into
 * bytes and back. Both converters loop over a view: a TakeCharacter overload removes one character
 * from its front and an Append overload writes it in the other encoding. Malformed input does not
 * fail but becomes U+FFFD, and each step removes at least one unit, so the loops end.
 */
#include "host/core/AnsiText.h"

#include <array>
#include <bit>

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstSupplementary = 0x10000;
/// The first character that needs one, two and three bytes after its lead byte, and the end of Unicode.
constexpr std::array<char32_t, 4> Utf8Thresholds{0x80, 0x800, FirstSupplementary, 0x110000};

bool IsSurrogate(char32_t c)
{
    return c >= FirstHighSurrogate && c < SurrogatesEnd;
}

// The text must not be empty. A high surrogate with no low one after it yields the replacement
// character and leaves the next unit for the following call.
char32_t TakeCharacter(std::u16string_view& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;

    const char32_t second = text.empty() ? 0 : text.front();
    if (first >= FirstLowSurrogate || second < FirstLowSurrogate || second >= SurrogatesEnd)
        return ReplacementCharacter;
    text.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return FirstSupplementary + ((first - FirstHighSurrogate) << 10) + (second - FirstLowSurrogate);
}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading 1 bit marks a continuation byte that has no lead.
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, because it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The threshold refuses overlong forms: C0 80 decodes to 0, below the 0x80 from which two
    // bytes are needed.
    const bool valid = c >= Utf8Thresholds[length - 2] && c < Utf8Thresholds.back() && !IsSurrogate(c);
    return valid ? c : ReplacementCharacter;
}

void Append(std::string& text, char32_t c)
{
    int following = 0;
    while (c >= Utf8Thresholds[following]) ++following;
    // For 0x20AC two bytes follow: the low byte of 0xFF80 >> 2 is E0, and 0x20AC >> 12 adds 2,
    // which makes E2. The cast drops the higher bits.
    const char32_t leadMark = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(leadMark | c >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
}

void Append(std::u16string& text, char32_t c)
{
    if (c >= FirstSupplementary) {
        text += static_cast<char16_t>(FirstHighSurrogate + ((c - FirstSupplementary) >> 10));
        c = FirstLowSurrogate + (c & 0x3FF);
    }
    text += static_cast<char16_t>(c);
}

}  // namespace

std::string UnicodeToAnsi(std::u16string_view text)
{
    std::string converted;
    while (!text.empty()) Append(converted, TakeCharacter(text));
    return converted;
}

std::u16string AnsiToUnicode(std::string_view text)
{
    std::u16string converted;
    while (!text.empty()) Append(converted, TakeCharacter(text));
    return converted;
}

std::string VM::Utf16ToBytes(std::u16string_view text)
{
    std::string bytes;
    // The low byte goes first whatever the machine's own order, and unpaired surrogates pass
    // unchanged.
    for (const char16_t unit : text) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

std::u16string VM::Utf16FromBytes(std::string_view bytes)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::u16string text;
    // An odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(byteAt(i) | byteAt(i + 1) << 8);
    return text;
}
