#pragma once

#include <cstdint>

/// The result of a host or module operation: 0 for success. Stored and exchanged codes keep their numbers.
using ErrorCode = std::int32_t;

constexpr ErrorCode NoError = 0;
constexpr ErrorCode ErrAborted = -1;
constexpr ErrorCode ErrCancelled = -2;
constexpr ErrorCode ErrBadData = -7003;   // unusable data, or a version that cannot be read
constexpr ErrorCode ErrStopWalk = -7004;  // go no further from this object
constexpr ErrorCode ErrIO = -36;
constexpr ErrorCode ErrEndOfData = -39;
constexpr ErrorCode ErrNotFound = -43;
constexpr ErrorCode ErrParam = -50;  // a missing or unusable argument
