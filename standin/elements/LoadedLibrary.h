#pragma once

#include "host/library/LibrarySet.h"

#include <map>

namespace Standin {

class Part;

/// The part library as the module sees it.
class LoadedLibrary final : public Librix::LibrarySet {
public:
    static LoadedLibrary& Get();

    bool IsValidLibPart(const Librix::LibPartId& id) const override;
    const Librix::LibPart* GetLibPart(const Librix::LibPartId& id) const override;
    const Librix::LibPart* SearchSymbolDocuName(std::string_view name) const override;
    const Librix::LibPart* SearchSymbolByUnID(const VM::UnID& id) const override;
    const Librix::LibPart* SearchAnySymbolByMainID(const VM::Guid& mainId) const override;
    VM::Array<const Librix::LibPart*> SearchSymbolsByAncestor(const VM::UnID& ancestor) const override;
    std::optional<Librix::AncestryInfo> GetSymbolAncestryInfo(const Librix::LibPart& part) const override;

private:
    const Librix::LibPart* EntryOf(const Part* part) const;

    mutable std::map<const Part*, Librix::LibPart> entries;
};

/// Null when the library does not hold the part.
const Part* FindPart(const Librix::LibPartId& id);

}  // namespace Standin
