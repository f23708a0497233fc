#pragma once

#include "host/library/HostLibraryServices.h"

#include <string_view>
#include <vector>

namespace Standin {

class Part;

/// The element tools, their defaults and the current tool. Beside the module's tools there is the host's own
/// for plain objects, which is current until the user chooses another.
class Toolbox final : public HostLibraryServices {
public:
    static constexpr Elvo::Tool ObjectTool{Elvo::ElementType::Symb};

    static Toolbox& Get();
    Toolbox();

    /// Adds a tool of the module, with the library's default part for that code. Fails for a code that has
    /// none.
    ErrorCode Register(std::uint32_t subtype);
    /// Gives every tool its factory default again.
    void ResetDefaults();

    const Elvo::Tool& GetCurrentTool() const { return current; }
    void SetCurrentTool(const Elvo::Tool& tool) { current = tool; }

    /// The default itself; null for an unknown tool.
    BexelElem::SymbDefault* FindDefault(const Elvo::Tool& tool);

    const VM::Array<Elvo::Tool>& GetTools() const override { return moduleTools; }
    std::optional<Elvo::Tool> GetTool(std::uint32_t subtype) const override;
    std::optional<Elvo::Tool> GetToolOfUnID(const VM::UnID& creatorTool) const override;
    VM::UnID GetToolUnID(const Elvo::Tool& tool) const override;
    BexelElem::SymbDefault GetToolDefault(const Elvo::Tool& tool) const override;
    bool IsDerivedFrom(const Librix::LibPartId& part, const VM::UnID& ancestor) const override;
    std::optional<Lumo::ParameterBlock> GetLibPartParameters(const Librix::LibPartId& part) const override;
    void RebuildElement(const Ledra::Ref<BexelElem::Symb>& element) override;

private:
    struct Entry {
        Elvo::Tool tool;
        VM::UnID id;
        BexelElem::SymbDefault factory;
        BexelElem::SymbDefault settings;
    };

    const Entry* Find(const Elvo::Tool& tool) const;

    std::vector<Entry> entries;
    VM::Array<Elvo::Tool> moduleTools;
    Elvo::Tool current = ObjectTool;
};

/// Makes the default place this part, with the part's own parameters.
void ChoosePart(BexelElem::SymbDefault& settings, const Part& part);

}  // namespace Standin
