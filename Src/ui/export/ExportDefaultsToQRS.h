#pragma once

#include "host/core/Files.h"
#include "host/library/SymbDefault.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utility {

/// Writes the current defaults of the module's element tools into a resource source file, one record
/// per tool, from which a template's fixed defaults can be rebuilt.
class ExportDefaultsToQRS {
public:
    struct ToolDefaults {
        std::int32_t resourceId;
        std::uint32_t subtype;
        std::string_view name;
    };

    /// Asks the user where to write; false when they cancelled.
    bool AskTargetFile();
    /// True when the whole file was written. Otherwise the user has been told why not.
    bool Export();

private:
    /// The items of the message list, which also say why an export failed.
    enum class Message { SaveDialogTitle = 1, CannotOpen = 2, CannotWrite = 3, PartsMissing = 4 };

    static bool WriteHeader(Ferro::OutputFile& file);
    static bool WriteToolRecord(const ToolDefaults& tool, Ferro::OutputFile& file);
    static bool WriteTrailer(Ferro::OutputFile& file);
    static std::string FormatFieldLabel(int field);

    bool Fail(Message reason);

    std::optional<Ferro::Location> targetFile;
};

}  // namespace Utility
