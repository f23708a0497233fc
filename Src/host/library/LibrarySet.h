#pragma once

#include "host/library/LibPart.h"

#include <optional>
#include <string_view>

namespace Librix {

/// The loaded library parts. A search answers null when it finds nothing; parts stay where they are when
/// others are added.
class LibrarySet {
public:
    virtual ~LibrarySet() = default;

    virtual bool IsValidLibPart(const LibPartId& id) const = 0;
    virtual const LibPart* GetLibPart(const LibPartId& id) const = 0;

    virtual const LibPart* SearchSymbolDocuName(std::string_view name) const = 0;
    virtual const LibPart* SearchSymbolByUnID(const VM::UnID& id) const = 0;
    virtual const LibPart* SearchAnySymbolByMainID(const VM::Guid& mainId) const = 0;

    /// The placeable parts below the ancestor, in library order.
    virtual VM::Array<const LibPart*> SearchSymbolsByAncestor(const VM::UnID& ancestor) const = 0;

    virtual std::optional<AncestryInfo> GetSymbolAncestryInfo(const LibPart& part) const = 0;
};

}  // namespace Librix
