#pragma once

#include "host/dialogs/Commands.h"

#include <map>

namespace Routing {

/// The module's command resources, read once.
class CommandTableSet {
public:
    /// The construction methods. The id of each command is this plus its method.
    static constexpr int InputPlaneCommands = 1100;

    static CommandTableSet& Get();

    Panko::CommandTable& GetTable(int resourceId) { return tables.at(resourceId); }

private:
    CommandTableSet();

    std::map<int, Panko::CommandTable> tables;
};

}  // namespace Routing
