#pragma once

#include "host/core/Channel.h"
#include "host/core/ClassInfo.h"

namespace VM {

/// Wraps what is written during its life in the version of a class and a length.
class OutputFrame {
public:
    OutputFrame(OChannel& channel, const ClassInfo& classInfo);
    OutputFrame(const OutputFrame&) = delete;
    OutputFrame& operator=(const OutputFrame&) = delete;
    ~OutputFrame();

    std::uint16_t GetMainVersion() const { return version.main; }

private:
    OChannel& channel;
    ClassVersion version;
    std::size_t contentStart;
};

/// Confines reading to one frame, and at its end skips whatever was left unread.
class InputFrame {
public:
    InputFrame(IChannel& channel, const ClassInfo& classInfo);
    InputFrame(const InputFrame&) = delete;
    InputFrame& operator=(const InputFrame&) = delete;
    ~InputFrame();

    ErrorCode GetStatus() const { return status; }
    std::uint16_t GetMainVersion() const { return version.main; }

private:
    IChannel& channel;
    ClassVersion version{0, 0};
    std::size_t outerEnd;
    ErrorCode status;
};

}  // namespace VM
