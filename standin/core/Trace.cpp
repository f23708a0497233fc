#include "host/core/Trace.h"

#include "host/core/Settings.h"

#include <fmt/core.h>

namespace VM {
namespace {

/// The trace goes to standard error, and only while the flag "Trace" is set.
void Trace(std::string_view channel, std::string_view line)
{
    const VMPref::RootKey* root = VMPref::OpenRootKey();
    if (root != nullptr && root->GetBool("Conveyra", "Trace").value_or(false))
        fmt::print(stderr, "[{}] {}\n", channel, line);
}

}  // namespace

ProfilerStep::ProfilerStep(std::string_view name) : name(name) {}

ProfilerStep::~ProfilerStep()
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Trace("profile", fmt::format("{}: {:.3f} s", name, elapsed.count()));
}

ScopeLogger::ScopeLogger(std::string_view channel, std::string_view firstLine, std::string_view lastLine)
    : channel(channel), lastLine(lastLine)
{
    Trace(channel, firstLine);
}

ScopeLogger::~ScopeLogger()
{
    Trace(channel, lastLine);
}

}  // namespace VM
