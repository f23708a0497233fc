#pragma once

#include <string>
#include <string_view>

// The host's 8-bit code page is UTF-8. Whatever is malformed becomes the replacement character.
std::string UnicodeToAnsi(std::u16string_view text);
std::u16string AnsiToUnicode(std::string_view text);

namespace VM {

/// Two bytes for each unit, the low one first.
std::string Utf16ToBytes(std::u16string_view text);
/// An odd last byte is dropped.
std::u16string Utf16FromBytes(std::string_view bytes);

}  // namespace VM
