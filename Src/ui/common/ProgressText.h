#pragma once

namespace Utility {

constexpr int ProgressTextList = 31640;

/// The texts of the module's progress windows.
enum class ProgressText {
    Stop = 1,
    MEPSystemChange = 3,
    ApplyingMEPSystemChanges = 4,
    ConversionToMEPElements = 5,
    ConvertingObjects = 6,
    UpdatingConnections = 7,
};

}  // namespace Utility
