/*
 * Reads the command resource when Get is first called and hands out that one copy afterwards.
 */
#include "routing/tracker/CommandTableSet.h"

namespace Routing {

CommandTableSet& CommandTableSet::Get()
{
    static CommandTableSet instance;
    return instance;
}

CommandTableSet::CommandTableSet()
    : tables{{InputPlaneCommands, Panko::ReadCommandResource(InputPlaneCommands)}}
{
}

}  // namespace Routing
