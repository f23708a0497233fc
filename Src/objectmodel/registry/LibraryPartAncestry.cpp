/*
 * Climbs one parent per `Ascend` call, by asking the library for the record of the current part,
 * until a call returns false.
 */
#include "objectmodel/registry/LibraryPartAncestry.h"

#include "host/HostApi.h"
#include "host/services/HostServices.h"

#include <algorithm>

namespace ObjectModel {

LibraryPartAncestry::LibraryPartAncestry(const VM::UnID& part)
    : root(HostApi::Services().GetPlainObjectSubtype().main), current(part)
{
}

bool LibraryPartAncestry::Ascend()
{
    if (current.main == root) return false;
    // Noted before the search, so that a part the library lacks is among the passed ones too.
    passed.push_back(current.main);

    LibraryPartRecord record{.ownUnID = current.ConvertToString()};
    if (HostApi::SearchLibraryPart(record) != NoError) return false;
    if (current.ConvertFromString(record.parentUnID) != NoError) return false;
    return current.main != root && std::ranges::find(passed, current.main) == passed.end();
}

}  // namespace ObjectModel
