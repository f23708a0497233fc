#pragma once

#include "customcontent/LumoCreatorCommand.h"
#include "customcontent/RuleType.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace CustomContent {

enum class RuleGroup : std::int32_t { CustomContent = 0, IFCImport = 1 };

/// The library-part generator. It turns a part that is being written into an MEP part, by running the
/// commands of one rule on it.
class LumoCreator {
public:
    /// The generator of the built-in rules.
    static LumoCreator& Instance();

    /// The bytes of a rules file, which must outlive the generator. They are read when first needed.
    explicit LumoCreator(std::string_view packedRules) : packedRules(packedRules) {}

    /// Stops at the first command that fails. The parameters then stay as they were, but the scripts do not.
    ErrorCode Apply(Partfil::SymbolFile& file, RuleGroup group, RuleType type,
                    const LumoCreatorGlobals& globals);

    /// Reads the rules anew. A command that cannot be read is dropped, and is no failure.
    ErrorCode Load();
    /// Whether a rule may name the global.
    static bool IsKnownGlobal(std::string_view name);

    /// Empty until the rules are loaded.
    std::span<const std::unique_ptr<LumoCreatorCommand>> GetCommands(RuleGroup group, RuleType type) const;

private:
    /// The commands of one kind in one group, in the order of the rules file.
    struct LumoCreatorRule {
        RuleGroup group;
        RuleType type;
        std::vector<std::unique_ptr<LumoCreatorCommand>> commands;
    };

    void Clear() { rules.clear(); }
    ErrorCode LoadRules();
    bool ReadGroup(const XmlNode& element, RuleGroup group);
    bool ReadRule(const XmlNode& element, RuleGroup group, RuleType type);
    void AddCommand(RuleGroup group, RuleType type, std::unique_ptr<LumoCreatorCommand> command);

    std::string_view packedRules;
    /// In the order in which their first commands were read; one rule for each group and kind.
    std::vector<LumoCreatorRule> rules;
    bool loaded = false;
};

}  // namespace CustomContent
