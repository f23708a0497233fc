#pragma once

#include "host/core/Errors.h"
#include "host/core/Guid.h"

#include <cstddef>
#include <span>

// The base parts that the host's building-services support publishes, from which new library parts derive.
namespace Utility {

constexpr std::size_t CustomKindCount = 7;

/// Reads the ids from the support add-on, and stops at the first that it lacks. The add-on's start calls it.
ErrorCode LoadBaseLibraryPartIds();
bool AreBaseLibraryPartIdsKnown();

/// An id that has not been read has no revision.
std::span<const VM::UnID> BaseLibraryPartIds();
/// The base parts of custom content, in the order of the generator's rule types.
std::span<const VM::UnID, CustomKindCount> CustomKindBasePartIds();

}  // namespace Utility
