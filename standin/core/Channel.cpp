/*
 * Appends values to a growing byte buffer and reads them back with a bounds check. The first error
 * on an input channel sticks, so a caller may read several values and test the status once. Frames
 * wrap an object's content in a version and a length: the output frame fills in the length when it
 * is destroyed, and the input frame confines the channel to that length until it is destroyed.
 */
#include "host/core/Channel.h"

#include "host/core/Frame.h"

#include <limits>

namespace VM {

ErrorCode OChannel::WriteBytes(std::span<const std::byte> bytes)
{
    data.insert(data.end(), bytes.begin(), bytes.end());
    return NoError;
}

ErrorCode OChannel::Write(std::string_view text)
{
    // Checked before anything is written, so a text that is too long leaves the channel as it was.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) return ErrParam;
    Write(static_cast<std::uint32_t>(text.size()));
    return WriteBytes(std::as_bytes(std::span(text)));
}

ErrorCode IChannel::Fail(ErrorCode error)
{
    if (status == NoError) status = error;
    return status;
}

ErrorCode IChannel::ReadBytes(std::span<std::byte> bytes)
{
    if (status != NoError || bytes.size() > GetAvailable()) return Fail(ErrEndOfData);
    std::ranges::copy(data.subspan(position, bytes.size()), bytes.begin());
    position += bytes.size();
    return NoError;
}

ErrorCode IChannel::Read(std::string& text)
{
    std::uint32_t length = 0;
    // The length is held against the bytes left before the string grows, so a corrupt length
    // cannot claim a huge allocation.
    if (ReadCount(length) != NoError) return status;
    text.resize(length);
    return ReadBytes(std::as_writable_bytes(std::span(text)));
}

ErrorCode IChannel::Read(bool& value)
{
    std::uint8_t byte = 0;
    if (Read(byte) == NoError) value = byte != 0;
    return status;
}

ErrorCode IChannel::ReadCount(std::uint32_t& count, std::size_t leastItemSize)
{
    std::uint32_t read = 0;
    if (Read(read) != NoError) return status;
    // Dividing avoids the overflow that read * leastItemSize could cause. With 10 bytes left and
    // items of at least 4, a count of 3 is refused.
    if (read > GetAvailable() / std::max<std::size_t>(leastItemSize, 1)) return Fail(ErrEndOfData);
    count = read;
    return NoError;
}

OutputFrame::OutputFrame(OChannel& channel, const ClassInfo& classInfo)
    : channel(channel), version(classInfo.GetVersion())
{
    // The zero holds the place of the length, which is not known yet.
    channel.WriteAll(version.main, version.sub, std::uint32_t{0});
    contentStart = channel.data.size();
}

OutputFrame::~OutputFrame()
{
    constexpr std::size_t LengthSize = sizeof(std::uint32_t);
    const std::size_t length = channel.data.size() - contentStart;
    // Writes the low byte first: a length of 300 becomes 2C 01 00 00. The frame must end before
    // anything that follows its content is written, or that would be counted too.
    for (std::size_t i = 0; i < LengthSize; ++i)
        channel.data[contentStart - LengthSize + i] = static_cast<std::byte>(length >> 8 * i);
}

InputFrame::InputFrame(IChannel& channel, const ClassInfo&) : channel(channel), outerEnd(channel.end)
{
    std::uint32_t length = 0;
    channel.ReadAll(version.main, version.sub);
    status = channel.ReadCount(length);
    // If the length could not be read it is still 0, and the frame is empty.
    channel.end = channel.position + length;
}

InputFrame::~InputFrame()
{
    // Skips content that the reader did not take, such as fields it does not know, so that the
    // outer reader resumes right after the frame.
    channel.position = channel.end;
    channel.end = outerEnd;
}

}  // namespace VM

void Ferro::SetPlatformIProtocol(VM::IChannel& channel, VM::PlatformSign platform)
{
    channel.SetByteOrder(platform == VM::PlatformSign::BigEndian ? std::endian::big : std::endian::little);
}
