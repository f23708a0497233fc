#pragma once

#include "host/services/ImportRecords.h"

#include <filesystem>
#include <variant>
#include <vector>

namespace Standin {

using ImportRecord = std::variant<IFC::IFCMEPElement, IFC::ConnectionRecord>;

/// Reads a JSON file of import records. Throws ScriptError, which says where the file is malformed.
std::vector<ImportRecord> ReadRecordFile(const std::filesystem::path& file);

}  // namespace Standin
