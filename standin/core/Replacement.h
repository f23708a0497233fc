#pragma once

#include <filesystem>

namespace Standin {

/// A scratch file beside a target, which takes the target's place in one step or is removed.
/// Failures are thrown as std::system_error.
class Replacement {
public:
    explicit Replacement(const std::filesystem::path& file);
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement();

    /// Absolute. The file exists and is empty at first.
    const std::filesystem::path& GetPath() const { return scratch; }
    void Commit();

private:
    std::filesystem::path target;
    std::filesystem::path scratch;
    int descriptor = -1;
};

}  // namespace Standin
