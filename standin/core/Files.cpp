/*
 * Reads and writes whole files, and writes others piece by piece. File::Write fills a scratch file
 * that replaces the target only when complete, whereas OutputFile truncates its target on opening
 * and writes in place.
 */
#include "host/core/Files.h"

#include "standin/core/Replacement.h"

#include <fstream>
#include <system_error>

namespace Ferro {

bool File::Exists() const
{
    std::error_code error;
    return std::filesystem::exists(location, error);
}

std::optional<std::string> File::Read() const
{
    std::error_code error;
    const auto size = std::filesystem::file_size(location, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream stream(location, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

ErrorCode File::Write(std::string_view content) const
{
    try {
        Standin::Replacement replacement(location);
        std::ofstream stream(replacement.GetPath(), std::ios::binary);
        // The flush must come before Commit, which syncs and renames the file but knows nothing of
        // the stream's buffer. On failure the scratch file is removed and the target keeps its old
        // content.
        if (!(stream << content << std::flush)) return ErrIO;
        replacement.Commit();
        return NoError;
    } catch (const std::system_error&) {
        return ErrIO;
    }
}

ErrorCode OutputFile::Open()
{
    stream.reset(std::fopen(location.c_str(), "wb"));
    return stream ? NoError : ErrIO;
}

ErrorCode OutputFile::Write(std::string_view bytes)
{
    if (!stream) return ErrIO;
    return std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() ? NoError : ErrIO;
}

ErrorCode OutputFile::Close()
{
    if (!stream) return ErrIO;
    // The pointer is released first because fclose ends the stream even when it fails. Its result
    // counts, since buffered bytes may be written only now.
    return std::fclose(stream.release()) == 0 ? NoError : ErrIO;
}

}  // namespace Ferro
