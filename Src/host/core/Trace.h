#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace VM {

/// Times a scope for the host's developers.
class ProfilerStep {
public:
    explicit ProfilerStep(std::string_view name);
    ProfilerStep(const ProfilerStep&) = delete;
    ProfilerStep& operator=(const ProfilerStep&) = delete;
    ~ProfilerStep();

private:
    std::string name;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Writes one line to the host's trace where a scope begins, and one where it ends.
class ScopeLogger {
public:
    ScopeLogger(std::string_view channel, std::string_view firstLine, std::string_view lastLine);
    ScopeLogger(const ScopeLogger&) = delete;
    ScopeLogger& operator=(const ScopeLogger&) = delete;
    ~ScopeLogger();

private:
    std::string channel;
    std::string lastLine;
};

}  // namespace VM
