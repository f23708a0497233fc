/*
 * Keeps one static table of part ids that starts with main guids alone and gets its revisions from
 * the support add-on. LoadBaseLibraryPartIds resets the table and then fills it row by row. The
 * other functions only read it, so callers see whatever the last load left there, and
 * AreBaseLibraryPartIdsKnown tells whether that is complete.
 */
#include "utility/library/BaseLibraryPartIds.h"

#include "host/HostApi.h"
#include "host/services/AddOnRecords.h"
#include "host/services/HostServices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Utility {
namespace {

constexpr int SupportAddOnVersion = 4;

struct BasePart {
    std::int16_t resourceId;
    VM::Guid mainGuid;
};

// The row index links this table to ids, and the custom kinds must stay the last CustomKindCount
// rows. With 15 rows they are indices 8 to 14, from resource 299 to resource 302.
constexpr std::array BaseParts{
    BasePart{150, VM::Guid("{9BCE6139-F733-4E13-B439-AAF1AF232B89}")},  // the root of all MEP parts
    BasePart{251, VM::Guid("{2E9E2CF0-3B67-4D99-841D-FE78BBC31295}")},  // duct fitting
    BasePart{262, VM::Guid("{98999889-93DA-4729-9729-0D878A2A8B11}")},  // pipe fitting
    BasePart{250, VM::Guid("{9A2D1C1C-6B58-4630-9B72-EF4484685FCF}")},  // duct terminal
    BasePart{261, VM::Guid("{26ED49D3-4ABC-463A-A2A1-DC5BA8212377}")},  // pipe terminal
    BasePart{253, VM::Guid("{2D6BCAE1-BAF8-4ACD-BE60-D38D0F934C7C}")},  // duct in-line device
    BasePart{263, VM::Guid("{19A86D81-F85A-492A-8A09-D43D8AA09F78}")},  // pipe in-line device
    BasePart{270, VM::Guid("{0D6515ED-B372-41C6-8291-C527CE94BA43}")},  // equipment
    // The same seven kinds, as custom content
    BasePart{299, VM::Guid("{7284FB40-9730-4BF4-99DE-183879C1C29E}")},
    BasePart{303, VM::Guid("{A39DE2F8-431A-4098-964D-95C39A41F88C}")},
    BasePart{300, VM::Guid("{207199BD-1312-4DB6-9631-C4792874C0A1}")},
    BasePart{304, VM::Guid("{1C3428CF-3BBB-49E3-8718-EACBC44B481E}")},
    BasePart{301, VM::Guid("{57F77A94-6DA0-4820-B387-BCB90712CD89}")},
    BasePart{305, VM::Guid("{7801A021-7C01-4D18-918E-6B565E06D5DC}")},
    BasePart{302, VM::Guid("{B3CE0129-1DB4-420F-BE16-2477A2CD45D9}")},
};

using IdTable = std::array<VM::UnID, BaseParts.size()>;

constexpr IdTable IdsWithoutRevisions()
{
    IdTable table;
    for (std::size_t i = 0; i < table.size(); ++i) table[i].main = BaseParts[i].mainGuid;
    return table;
}

constinit IdTable ids = IdsWithoutRevisions();

}  // namespace

ErrorCode LoadBaseLibraryPartIds()
{
    ids = IdsWithoutRevisions();  // statics may outlive an earlier loading of the module
    if (!HostApi::HasServices()) return ErrStopWalk;
    const LoadedAddOn* support = HostApi::Services().FindAddOn(SupportAddOnIdentifier);
    // The version must match exactly: 3 or 5 is refused just as a missing add-on is.
    if (!support || support->GetVersion() != SupportAddOnVersion) return ErrBadData;

    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::optional<VM::UnID> id = support->ReadLibraryPartId(BaseParts[i].resourceId);
        // Rows already read keep their revisions. If resource 250 at index 3 is lacking, rows 0 to
        // 2 are filled and the rest hold only main guids.
        if (!id) return ErrNotFound;
        ids[i] = *id;
    }
    return NoError;
}

bool AreBaseLibraryPartIdsKnown()
{
    return std::ranges::none_of(ids, [](const VM::UnID& id) { return id.revision.IsNull(); });
}

// A view of the static table, so a later load changes what an earlier caller sees through it.
std::span<const VM::UnID> BaseLibraryPartIds()
{
    return ids;
}

std::span<const VM::UnID, CustomKindCount> CustomKindBasePartIds()
{
    return BaseLibraryPartIds().last<CustomKindCount>();
}

}  // namespace Utility
