#pragma once

#include "host/core/Containers.h"

#include <map>
#include <optional>

namespace Panko {

/// The id of a menu command.
using Command = int;

struct CommandDescriptor {
    VM::UniString text;
    VM::UniString explanation;
    bool current = false;  ///< shown with a check mark
};

using CommandTable = std::map<Command, CommandDescriptor>;

/// Reads one of the module's command resources. Throws std::out_of_range when there is none of this id.
CommandTable ReadCommandResource(int resourceId);

/// Shows the commands as a menu at the pointer and answers the one chosen.
std::optional<Command> ShowContextMenu(const CommandTable& commands);

}  // namespace Panko
