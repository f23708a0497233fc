#pragma once

#include "host/core/Errors.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ferro {

using Location = std::filesystem::path;

/// A file that is read or replaced as a whole.
class File {
public:
    explicit File(Location location) : location(std::move(location)) {}

    bool Exists() const;
    /// Nothing when the location is not a readable regular file.
    std::optional<std::string> Read() const;
    /// Writes beside the file and then replaces it, so that a failure leaves the old content whole.
    ErrorCode Write(std::string_view content) const;

private:
    Location location;
};

}  // namespace Ferro
