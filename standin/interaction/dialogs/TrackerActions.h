#pragma once

#include <string>

namespace Standin {

/// Picks a command from the menu of a tracker field. False when the tracker has no such field with a menu.
bool ChooseInTracker(const std::string& field, const std::string& command);

/// Prints the fields of the tracker, if an input shows one.
void ShowTracker();

}  // namespace Standin
