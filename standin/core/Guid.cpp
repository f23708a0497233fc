/*
 * Generates, prints and serializes 128-bit ids held as two 64-bit halves, and converts pairs of
 * them to and from text.
 */
#include "host/core/Guid.h"

#include "host/core/Channel.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace VM {

// Shifting the second half right by two clears its top bits, so that setting bit 63 leaves them as
// binary 10; the mask clears the four bits that receive the 4.
Guid Guid::Generate()
{
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> bits;
    // The version and variant bits of a random GUID.
    return {(bits(device) & ~0xF000ULL) | 0x4000, bits(device) >> 2 | 1ULL << 63};
}

std::string Guid::ToUniString() const
{
    // A high half of 0x0123456789ABCDEF prints as 01234567-89AB-CDEF; the low half supplies the
    // last two groups.
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:012X}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFF'FFFF'FFFF);
}

ErrorCode Guid::Write(OChannel& channel) const
{
    return channel.WriteAll(high, low);
}

ErrorCode Guid::Read(IChannel& channel)
{
    // Read into a copy, so a failure leaves this id unchanged.
    Guid read;
    if (channel.ReadAll(read.high, read.low) == NoError) *this = read;
    return channel.GetStatus();
}

std::string UnID::ConvertToString() const
{
    return "{" + main.ToUniString() + "}-{" + revision.ToUniString() + "}";
}

ErrorCode UnID::ConvertFromString(std::string_view text)
{
    constexpr std::size_t BracedLength = 38;
    // For a blank text the search gives npos, which min turns into the full size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    // Two ids of 38 characters and the hyphen between them need 77. Anything after those is
    // ignored.
    if (text.size() <= 2 * BracedLength || text[BracedLength] != '-') return ErrBadData;

    const auto first = Guid::Parse(text.substr(0, BracedLength));
    const auto second = Guid::Parse(text.substr(BracedLength + 1, BracedLength));
    if (!first || !second) return ErrBadData;
    *this = {*first, *second};
    return NoError;
}

}  // namespace VM
