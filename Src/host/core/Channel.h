#pragma once

#include "host/core/Errors.h"
#include "host/core/Guid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VM {

using Bytes = std::vector<std::byte>;

/// The byte order of the platform that wrote some data.
enum class PlatformSign : std::uint16_t { LittleEndian = 1, BigEndian = 2 };

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Takes values in little-endian order, each with the size of its type; a text is a 32-bit length and UTF-8.
class OChannel {
public:
    ErrorCode WriteBytes(std::span<const std::byte> bytes);
    ErrorCode Write(std::string_view text);
    ErrorCode Write(const Guid& guid) { return guid.Write(*this); }

    template <Scalar T>
    ErrorCode Write(T value)
    {
        auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
        if (std::endian::native != std::endian::little) std::reverse(bytes.begin(), bytes.end());
        return WriteBytes(bytes);
    }

    /// Writes the values in order, up to the first failure.
    template <class... T>
    ErrorCode WriteAll(const T&... values)
    {
        ErrorCode error = NoError;
        static_cast<void>((((error = Write(values)) == NoError) && ...));
        return error;
    }

protected:
    friend class OutputFrame;
    Bytes data;
};

class OMemChannel : public OChannel {
public:
    const Bytes& GetData() const { return data; }
};

/// Gives back what an OChannel took. A failed read leaves its output alone, and every later read fails too.
class IChannel {
public:
    ErrorCode ReadBytes(std::span<std::byte> bytes);
    ErrorCode Read(std::string& text);
    ErrorCode Read(bool& value);
    ErrorCode Read(Guid& guid) { return guid.Read(*this); }
    /// Reads a 32-bit count, and refuses one whose items could not fit into the rest of the data.
    ErrorCode ReadCount(std::uint32_t& count, std::size_t leastItemSize = 1);

    /// A number that is not finite is bad data. The caller checks the range of an enumeration.
    template <Scalar T>
    ErrorCode Read(T& value)
    {
        std::array<std::byte, sizeof(T)> bytes{};
        if (ReadBytes(bytes) != NoError) return status;
        if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(std::bit_cast<T>(bytes))) return Fail(ErrBadData);
        value = std::bit_cast<T>(bytes);
        return NoError;
    }

    template <class... T>
    ErrorCode ReadAll(T&... values)
    {
        (Read(values), ...);
        return status;
    }

    /// The bytes left in the innermost frame.
    std::size_t GetAvailable() const { return end - position; }
    /// The first failure.
    ErrorCode GetStatus() const { return status; }
    ErrorCode Fail(ErrorCode error);
    void SetByteOrder(std::endian byteOrder) { order = byteOrder; }

protected:
    explicit IChannel(std::span<const std::byte> data) : data(data), end(data.size()) {}

private:
    friend class InputFrame;
    std::span<const std::byte> data;
    std::size_t position = 0;
    std::size_t end;
    std::endian order = std::endian::little;
    ErrorCode status = NoError;
};

/// Reads from memory that must outlive the channel.
class IMemChannel : public IChannel {
public:
    explicit IMemChannel(std::span<const std::byte> data) : IChannel(data) {}
};

}  // namespace VM

namespace Ferro {

/// Makes the channel decode what that platform wrote.
void SetPlatformIProtocol(VM::IChannel& channel, VM::PlatformSign platform);

}  // namespace Ferro
