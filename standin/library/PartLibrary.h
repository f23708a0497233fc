#pragma once

#include "standin/library/Part.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>

namespace Standin {

/// The parts that the host has loaded. A part is never removed, so pointers to parts stay valid.
class PartLibrary {
public:
    /// The library of the current run.
    static PartLibrary& Get();

    /// Loads the shipped parts.
    PartLibrary();

    /// In the order of loading, parents before their children.
    const std::deque<Part>& GetParts() const { return parts; }

    /// The lookups answer null for a part that the library does not hold.
    const Part* FindById(const VM::UnID& id) const;
    const Part* FindByMainGuid(const VM::Guid& mainGuid) const;
    const Part* FindByName(std::string_view name) const;
    const Part* GetParent(const Part& part) const;

    /// The ancestors, from the plain-object subtype down to the parent.
    std::vector<const Part*> GetAncestry(const Part& part) const;
    /// Whether the part is the ancestor itself or lies below it.
    bool DerivesFrom(const Part& part, const Part& ancestor) const;
    std::vector<const Part*> GetPlaceableDescendants(const Part& ancestor) const;

    /// The subtype at the top of every ancestry.
    const Part& GetPlainObjectSubtype() const { return parts.front(); }
    /// The base part whose id is the unique id of the tool with this four-character code ("DRS ").
    const Part* FindToolBase(std::string_view toolCode) const;
    /// The part that the tool places until the user chooses another.
    const Part* FindToolDefault(std::string_view toolCode) const;
    /// The base part that the building-services support add-on publishes under this resource id.
    const Part* FindSupportBase(std::int32_t resourceId) const;

    /// Adds a part from a file. It regenerates as its parent does; below the base parts of generated parts
    /// its body is the `box` lines of the script. Null when the parent is unknown or the main GUID is taken.
    const Part* Add(Part::Identity identity, Lumo::ParameterBlock defaults, std::string_view script3D = {});

    /// Makes the part regenerate wrongly from now on; an empty fault mends it.
    void SetFault(const Part& part, Part::Fault fault);

private:
    const Part& Insert(Part part);

    std::deque<Part> parts;
    std::map<VM::Guid, std::size_t> byMainGuid;
    std::map<std::string, std::size_t, std::less<>> byName;
};

}  // namespace Standin
