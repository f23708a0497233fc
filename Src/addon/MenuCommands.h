#pragma once

#include "host/core/Errors.h"

#include <cstdint>
#include <vector>

namespace AddOn {

/// A command in the host's menu, which is known by the string list that holds its text.
struct MenuCommand {
    std::int16_t listId;
    std::int16_t promptListId;
    void (*run)();
    bool (*isOffered)() = nullptr;  ///< null for a command that is always offered
};

/// In menu order.
std::vector<MenuCommand> GetOfferedMenuCommands();

/// Each command reports its own failures, so this always answers success.
ErrorCode MenuCommandHandler(std::int16_t listId);

}  // namespace AddOn
