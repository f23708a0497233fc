/*
 * Holds the library's parts and finds them by main GUID, by name or by their place in the
 * inheritance tree. The constructor inserts the subtypes first and the placeable parts after them,
 * since each row finds its parent among the parts already present. Both indexes store positions in
 * the part list, and Insert keeps them in step with it. Tree queries climb from a part through its
 * parent ids.
 */
#include "standin/library/PartLibrary.h"

#include "standin/core/Host.h"
#include "standin/library/PartTable.h"
#include "standin/library/kinds/Kinds.h"

#include <algorithm>

namespace Standin {

namespace {

constexpr VM::Guid ShippedRevision("1B7D40E2-6C35-4A98-B0F1-52D8E3A6C913");
constexpr int CurrentVersion = 4;

/// A tool's base is the ancestor of its parts just below the plain-object subtype and the MEP root.
constexpr std::size_t ToolBaseDepth = 2;

// Regeneration comes last because it works from the declared values. A legacy part has no
// MEP_version parameter at all, rather than a lower number in it.
Lumo::ParameterBlock MakeDefaults(const PartKind& kind, bool legacy)
{
    Lumo::ParameterBlock defaults;
    PartDeclaration part(defaults);
    part.AddLength("A", 1.0);
    part.AddLength("B", 1.0);
    if (!legacy) part.AddInteger("MEP_version", CurrentVersion);
    kind.Declare(part);
    if (kind.CanRegenerate(part)) kind.Regenerate(part);
    return defaults;
}

}  // namespace

PartLibrary& PartLibrary::Get()
{
    return RunState<PartLibrary>();
}

PartLibrary::PartLibrary()
{
    const auto identify = [this](const auto& row, bool placeable) {
        // A row listed ahead of its parent would find nothing here, get a null parent id and stand
        // at the top of a tree of its own.
        const Part* parent = FindByName(row.parent);
        return Part::Identity{{VM::Guid(row.mainGuid), ShippedRevision},
                              parent ? parent->GetId() : VM::UnID{},
                              std::string(row.name),
                              placeable};
    };
    for (const SubtypeRow& row : GetSubtypeTable()) {
        const PartKindPtr kind = row.generatedPorts > 0
                                     ? MakeGenerated(row.generatedDomain, row.generatedPorts)
                                     : MakePlainObject();
        Insert({identify(row, /*placeable=*/false), kind, MakeDefaults(*kind, /*legacy=*/false)});
    }
    for (const PartRow& row : GetPartTable())
        Insert({identify(row, /*placeable=*/true), row.kind, MakeDefaults(*row.kind, row.legacy)});
}

const Part* PartLibrary::FindById(const VM::UnID& id) const
{
    const Part* part = FindByMainGuid(id.main);
    // The index knows main GUIDs only, so the full id is compared as well; a part of another
    // revision gives null.
    return part && part->GetId() == id ? part : nullptr;
}

const Part* PartLibrary::FindByMainGuid(const VM::Guid& mainGuid) const
{
    const auto found = byMainGuid.find(mainGuid);
    return found == byMainGuid.end() ? nullptr : &parts[found->second];
}

const Part* PartLibrary::FindByName(std::string_view name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &parts[found->second];
}

// A part at the top has a null parent id, which finds nothing and so ends the climbs below. Add
// refuses null GUIDs, so an added part cannot break that.
const Part* PartLibrary::GetParent(const Part& part) const
{
    return FindByMainGuid(part.GetParentId().main);
}

// The result runs from the top of the tree down to the direct parent and leaves out the part
// itself. The loop ends because parents form no cycle: Add demands a parent that exists and a GUID
// that does not.
std::vector<const Part*> PartLibrary::GetAncestry(const Part& part) const
{
    std::vector<const Part*> ancestry;
    for (const Part* parent = GetParent(part); parent; parent = GetParent(*parent))
        ancestry.push_back(parent);
    std::ranges::reverse(ancestry);
    return ancestry;
}

// A part derives from itself here. The comparison is by address, so the ancestor must be the
// library's own object and not a copy.
bool PartLibrary::DerivesFrom(const Part& part, const Part& ancestor) const
{
    const Part* current = &part;
    while (current && current != &ancestor) current = GetParent(*current);
    return current != nullptr;
}

std::vector<const Part*> PartLibrary::GetPlaceableDescendants(const Part& ancestor) const
{
    std::vector<const Part*> descendants;
    // DerivesFrom accepts the ancestor itself, so it has to be excluded separately.
    for (const Part& part : parts)
        if (part.IsPlaceable() && &part != &ancestor && DerivesFrom(part, ancestor))
            descendants.push_back(&part);
    return descendants;
}

const Part* PartLibrary::FindToolBase(std::string_view toolCode) const
{
    const Part* part = FindToolDefault(toolCode);
    // For an ancestry of plain object, MEP root and base, index 2 is the base. A tool's part with
    // fewer than three ancestors makes at() throw.
    return part ? GetAncestry(*part).at(ToolBaseDepth) : nullptr;
}

// The first row with the code wins, so the order of the table decides a tool's default. An empty
// code is turned away, so that it cannot match a row without a tool.
const Part* PartLibrary::FindToolDefault(std::string_view toolCode) const
{
    const auto row = std::ranges::find(GetPartTable(), toolCode, &PartRow::tool);
    return toolCode.empty() || row == GetPartTable().end() ? nullptr : FindByMainGuid(row->mainGuid);
}

const Part* PartLibrary::FindSupportBase(std::int32_t resourceId) const
{
    const std::span<const SubtypeRow> table = GetSubtypeTable();
    const auto row = std::ranges::find(table, resourceId, &SubtypeRow::supportId);
    // Zero is refused for the same reason as an empty tool code: it must not match a row that has
    // no support id.
    return resourceId == 0 || row == table.end() ? nullptr : FindByName(row->name);
}

const Part* PartLibrary::Add(Part::Identity identity, Lumo::ParameterBlock defaults,
                             std::string_view script3D)
{
    const Part* parent = FindByMainGuid(identity.parentId.main);
    // Refuses an unknown parent, a null GUID, and a main GUID already in use, even under another
    // revision.
    if (!parent || identity.id.main.IsNull() || FindByMainGuid(identity.id.main)) return nullptr;
    // Without a kind of its own for the script, the new part shares its parent's. The defaults are
    // stored as given, so the caller must pass them already regenerated.
    const PartKindPtr scripted = parent->GetKind()->WithScript(script3D);
    return &Insert({std::move(identity), scripted ? scripted : parent->GetKind(), std::move(defaults)});
}

void PartLibrary::SetFault(const Part& part, Part::Fault fault)
{
    // The caller's reference is const, so the part is looked up again to change it. at() throws
    // for a part that the library does not hold.
    parts[byMainGuid.at(part.GetId().main)].SetFault(std::move(fault));
}

const Part& PartLibrary::Insert(Part part)
{
    // The current size is the position the part is about to take, so both entries must be made
    // before it is appended; the move would also empty its name. emplace keeps an existing entry,
    // so with a repeated name FindByName goes on finding the earlier part.
    byMainGuid.emplace(part.GetId().main, parts.size());
    byName.emplace(part.GetName(), parts.size());
    return parts.emplace_back(std::move(part));
}

}  // namespace Standin
