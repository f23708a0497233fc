#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VM {

/// A four-character code, the first character in the highest byte. A shorter text is filled with blanks.
constexpr std::uint32_t FourCC(std::string_view text)
{
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i)
        code = code << 8 | static_cast<unsigned char>(i < text.size() ? text[i] : ' ');
    return code;
}

/// The characters of a code, without trailing blanks.
inline std::string FourCCText(std::uint32_t code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(code >> shift);
    return text.erase(text.find_last_not_of(' ') + 1);
}

}  // namespace VM
