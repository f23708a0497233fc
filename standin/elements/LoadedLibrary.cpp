#include "standin/elements/LoadedLibrary.h"

#include "standin/core/Host.h"
#include "standin/library/PartLibrary.h"

namespace Standin {

using Librix::LibPart;

LoadedLibrary& LoadedLibrary::Get()
{
    return RunState<LoadedLibrary>();
}

bool LoadedLibrary::IsValidLibPart(const Librix::LibPartId& id) const
{
    return FindPart(id) != nullptr;
}

const LibPart* LoadedLibrary::GetLibPart(const Librix::LibPartId& id) const
{
    return EntryOf(FindPart(id));
}

const LibPart* LoadedLibrary::SearchSymbolDocuName(std::string_view name) const
{
    return EntryOf(PartLibrary::Get().FindByName(name));
}

const LibPart* LoadedLibrary::SearchSymbolByUnID(const VM::UnID& id) const
{
    return EntryOf(PartLibrary::Get().FindById(id));
}

const LibPart* LoadedLibrary::SearchAnySymbolByMainID(const VM::Guid& mainId) const
{
    return EntryOf(PartLibrary::Get().FindByMainGuid(mainId));
}

VM::Array<const LibPart*> LoadedLibrary::SearchSymbolsByAncestor(const VM::UnID& ancestor) const
{
    const PartLibrary& library = PartLibrary::Get();
    VM::Array<const LibPart*> found;
    if (const Part* base = library.FindById(ancestor))
        for (const Part* part : library.GetPlaceableDescendants(*base)) found.push_back(EntryOf(part));
    return found;
}

std::optional<Librix::AncestryInfo> LoadedLibrary::GetSymbolAncestryInfo(const LibPart& entry) const
{
    const Part* part = FindPart(entry.id);
    if (!part) return std::nullopt;
    Librix::AncestryInfo ancestry{.isTemplate = !part->IsPlaceable()};
    for (const Part* ancestor : PartLibrary::Get().GetAncestry(*part))
        ancestry.ancestors.push_back(ancestor->GetId());
    return ancestry;
}

const LibPart* LoadedLibrary::EntryOf(const Part* part) const
{
    if (!part) return nullptr;
    const auto [entry, isNew] = entries.try_emplace(part);
    if (isNew) entry->second = {{part->GetId(), part->GetName()}, part->GetParentId(), part->IsPlaceable()};
    return &entry->second;
}

const Part* FindPart(const Librix::LibPartId& id)
{
    return PartLibrary::Get().FindById(id.GetUnId());
}

}  // namespace Standin
