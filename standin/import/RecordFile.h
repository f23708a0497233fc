#pragma once

#include "host/services/ImportRecords.h"

#include <deque>
#include <filesystem>
#include <variant>

namespace Standin {

using ImportRecord = std::variant<IFC::IFCMEPElement, IFC::ConnectionRecord>;
/// A deque, since a vector would move every record read so far each time that it grows.
using ImportRecords = std::deque<ImportRecord>;

/// Reads a JSON file of import records. Throws ScriptError, which says where the file is malformed.
ImportRecords ReadRecordFile(const std::filesystem::path& file);

}  // namespace Standin
