#pragma once

#include <cstddef>

class UndoableCommand;

// How the clashes of a run reach the user: as mark-up entries, and in an alert.
namespace Coordination {

class ClashList;

bool HasMarkUpAccessRight();
void ShowMissingAccessRight();

/// Completes the command, and answers the number of entries made.
std::size_t CreateMarkUpEntries(const ClashList& clashes, UndoableCommand& command);

/// With clashes, the alert's button brings up the host's mark-up tools.
void ShowCollisionResult(std::size_t clashCount, std::size_t entryCount);

}  // namespace Coordination
