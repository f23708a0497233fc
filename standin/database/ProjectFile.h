#pragma once

#include "host/core/Channel.h"
#include "standin/core/Registry.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Ledra {
class IdSpace;
}

namespace Standin {

/// A part of the project file for what is not a database object.
struct FileSection {
    std::string_view name;
    ErrorCode (*write)(VM::OChannel&);
    /// Runs with the new project current and may change nothing else, since the file can still be refused.
    ErrorCode (*read)(VM::IChannel&);
    /// Sections of negative order are read before the objects, the others after them.
    int order = 0;
};
using FileSections = Registered<FileSection>;

/// Writes the current project. Throws ScriptError, and then an earlier file is still whole.
void WriteProjectFile(const std::filesystem::path& file);
/// Fills the current project, which is empty. Throws ScriptError, and then the project is unusable.
void ReadProjectFile(const std::filesystem::path& file);
/// The bytes of a file's sections, by name.
using StoredSections = std::map<std::string, VM::Bytes, std::less<>>;

/// Reads only the objects of the file, under their stored ids, into an empty work space, and hands back its
/// sections unread. Throws ScriptError.
StoredSections ReadProjectObjects(const std::filesystem::path& file, Ledra::IdSpace& workSpace);

}  // namespace Standin
