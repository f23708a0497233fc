#include "standin/core/Replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace Standin {
namespace {

[[noreturn]] void Throw(int error)
{
    throw std::system_error(error, std::generic_category());
}

/// Makes a renaming last through a power cut, where the file system can.
void SyncFolder(const fs::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

Replacement::Replacement(const fs::path& file) : target(fs::weakly_canonical(fs::absolute(file)))
{
    if (fs::exists(target)) {
        if (!fs::is_regular_file(target)) Throw(fs::is_directory(target) ? EISDIR : EINVAL);
        if (access(target.c_str(), W_OK) != 0) Throw(errno);
    }
    // A killed run may have left a scratch file, and another run may be writing one.
    for (int attempt = 1; descriptor < 0; ++attempt) {
        scratch = target.string() + ".part" + std::to_string(attempt);
        descriptor = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) Throw(errno);
    }
}

Replacement::~Replacement()
{
    close(descriptor);
    std::error_code ignored;
    if (!scratch.empty()) fs::remove(scratch, ignored);
}

void Replacement::Commit()
{
    if (fsync(descriptor) != 0) Throw(errno);
    if (fs::exists(target)) fs::permissions(scratch, fs::status(target).permissions());
    fs::rename(scratch, target);
    scratch.clear();
    SyncFolder(target.parent_path());
}

}  // namespace Standin
