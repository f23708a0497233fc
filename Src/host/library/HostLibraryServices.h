#pragma once

#include "host/database/Ref.h"
#include "host/library/SymbDefault.h"
#include "host/library/Tool.h"

#include <optional>

/// The host's library parts, tools and tool defaults.
class HostLibraryServices {
public:
    virtual ~HostLibraryServices() = default;

    /// The tools that the module registered, in the order of registration.
    virtual const VM::Array<Elvo::Tool>& GetTools() const = 0;
    /// The tool of a subtype code; `Elvo::Tool::GetSubtype` leads back.
    virtual std::optional<Elvo::Tool> GetTool(std::uint32_t subtype) const = 0;
    /// The tool whose unique id an element or a default carries as its creator tool.
    virtual std::optional<Elvo::Tool> GetToolOfUnID(const VM::UnID& creatorTool) const = 0;
    /// The id of the base part from which the tool's parts derive; null for an unknown tool.
    virtual VM::UnID GetToolUnID(const Elvo::Tool& tool) const = 0;
    /// A copy of the tool's current default; one without a library part for an unknown tool.
    virtual BexelElem::SymbDefault GetToolDefault(const Elvo::Tool& tool) const = 0;

    /// Whether the part is the one with that unique id or lies below it.
    virtual bool IsDerivedFrom(const Librix::LibPartId& part, const VM::UnID& ancestor) const = 0;
    /// The part's own parameters, already regenerated.
    virtual std::optional<Lumo::ParameterBlock> GetLibPartParameters(const Librix::LibPartId& part) const = 0;

    /// Lets the library part regenerate the element's parameters. It moves nothing and calls no element hook.
    virtual void RebuildElement(const Ledra::Ref<BexelElem::Symb>& element) = 0;
};
