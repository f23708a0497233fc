#pragma once

#include <string>
#include <string_view>

namespace VM {
class Guid;
}

namespace Utility {

/// Gathers one line for the host's report window. What is left at its end is written too.
class ReportWriter {
public:
    ReportWriter() = default;
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;
    virtual ~ReportWriter() { Flush(); }

    ReportWriter& AppendText(std::string_view more);
    ReportWriter& AppendGuid(const VM::Guid& guid);
    void Flush();

private:
    std::string text;
};

}  // namespace Utility
