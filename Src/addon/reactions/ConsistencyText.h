#pragma once

namespace Utility {

constexpr int ConsistencyTextList = 31650;

/// The texts of the topology check and of the conversion of plain objects.
enum class ConsistencyText {
    CheckFailed = 1,
    CheckPassed = 2,
    ConversionFailed = 3,
    ConversionSucceeded = 4,
    ConversionBegins = 5,
    StatisticsHead = 7,
    StatisticsTail = 8,
    ConversionEnds = 9,
};

}  // namespace Utility
