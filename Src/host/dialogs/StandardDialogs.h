#pragma once

#include "host/core/Containers.h"

#include <filesystem>
#include <optional>

namespace Panko {

enum class AlertKind { Error = -1, Warning = -2, Information = -3 };

struct FileType {
    VM::UniString text;
    VM::UniString extension;  ///< without the dot
};

}  // namespace Panko

/// Shows a modal message and answers the position of the pressed button, counted from 1.
/// Escape presses the last button.
int PankoAlert(Panko::AlertKind kind, const VM::UniString& heading, const VM::UniString& message,
               const VM::Array<VM::UniString>& buttons);

/// Asks for the name of a file to write; nothing when the user cancels.
std::optional<std::filesystem::path> PankoGetSaveFile(const VM::UniString& title,
                                                      const Panko::FileType& type);
