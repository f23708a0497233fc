#pragma once

#include "host/core/Errors.h"

#include <cstdio>
#include <filesystem>
#include <memory>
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

/// A file written piece by piece. Opening creates it, or empties the file that is there.
class OutputFile {
public:
    explicit OutputFile(Location location) : location(std::move(location)) {}

    ErrorCode Open();
    ErrorCode Write(std::string_view bytes);
    /// Also reports what could not reach the file before it closed.
    ErrorCode Close();

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    Location location;
    std::unique_ptr<std::FILE, Closer> stream;
};

}  // namespace Ferro
