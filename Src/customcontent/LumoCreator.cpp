/*
 * Loads generation rules from packed XML and runs the commands of the matching rule on a library
 * part. The first Apply unpacks and parses the rules into one command list for each group and
 * type, and later calls use these lists again. Commands receive the file and a parsed copy of its
 * parameters, which is written back after the last command has succeeded. Unknown group, rule and
 * command elements are skipped, but damaged data or a rule with two macro lists makes the whole
 * load fail.
 */
#include "customcontent/LumoCreator.h"

#include "customcontent/LumoCreatorGlobals.h"
#include "customcontent/LumoCreatorParameterCommand.h"
#include "customcontent/XmlNode.h"
#include "host/core/Channel.h"
#include "host/core/Resources.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>

namespace CustomContent {
namespace {

// Not read as a zip archive in spite of the ending: Unpack expects a length and a zlib stream.
constexpr std::string_view RulesResource = "LumoCreatorRules.zip";
/// Far above the size of any real rules file.
constexpr std::size_t MaxRulesSize = 64 << 20;
/// The byte of the parameter section's header that a generated part must have clear.
constexpr std::size_t ClearedHeaderByte = 3;

/// In the order of `RuleType`.
constexpr std::array<std::string_view, 7> RuleElements{
    "DuctFittingRule",          "PipeFittingRule",          "DuctFlowTerminalRule", "PipeFlowTerminalRule",
    "DuctInlineFlowDeviceRule", "PipeInlineFlowDeviceRule", "FlowEquipmentRule"};

/// The file is a 32-bit length and a zlib stream of that length.
std::optional<std::string> Unpack(std::string_view packed)
{
    VM::IMemChannel channel(std::as_bytes(std::span(packed)));
    std::uint32_t length = 0;
    if (channel.ReadCount(length) != NoError) return std::nullopt;

    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(packed.data() + sizeof length),
                    .avail_in = length};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    // Releases the inflate state on each return from here on, and is made only once inflateInit
    // has succeeded.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, &inflateEnd);

    std::string text;
    std::array<char, 1 << 14> chunk;
    int state = Z_OK;
    // Each round yields up to 16384 bytes, so 40000 bytes come as 16384, 16384 and 7232. The size
    // bound ends the loop on output that keeps growing, with the state still Z_OK.
    while (state == Z_OK && text.size() < MaxRulesSize) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        state = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Only a stream that ran to its end counts. Text cut short by the size bound or by damaged
    // input is dropped, not parsed in part.
    if (state != Z_STREAM_END) return std::nullopt;
    return text;
}

template <class Rules>
auto FindRule(Rules& rules, RuleGroup group, RuleType type)
{
    return std::ranges::find_if(rules,
                                [&](const auto& rule) { return rule.group == group && rule.type == type; });
}

/// Null for an element that is no command.
std::unique_ptr<LumoCreatorCommand> CreateCommand(std::string_view element)
{
    using Operation = LumoCreatorParameterCommand::Operation;
    if (element == "SetParameter") return std::make_unique<LumoCreatorParameterCommand>(Operation::Set);
    if (element == "AddParameter") return std::make_unique<LumoCreatorParameterCommand>(Operation::Add);
    if (element == "AddScript") return std::make_unique<LumoCreatorScriptCommand>();
    if (element == "AddComment") return std::make_unique<LumoCreatorCommentCommand>();
    if (element == "CalledMacros") return std::make_unique<LumoCreatorCalledMacrosCommand>();
    return nullptr;
}

ErrorCode BeginParameterSectionEdit(const Partfil::SymbolFile& file, Partfil::ParameterSection& parameters)
{
    const std::optional<std::string_view> data = file.GetSectionDataRef(Partfil::Section::Parameters);
    return data ? SplitSyParHandle(*data, parameters) : Partfil::ErrSectionNotFound;
}

ErrorCode EndParameterSectionEdit(Partfil::SymbolFile& file, const Partfil::ParameterSection& parameters)
{
    std::string data;
    if (const ErrorCode error = MakeSyParHdl(parameters, data)) return error;
    // `at` throws for a section shorter than four bytes, where plain indexing would write past its
    // end.
    data.at(ClearedHeaderByte) = 0;
    file.SetSectionDataRef(Partfil::Section::Parameters, std::move(data));
    return NoError;
}

}  // namespace

LumoCreator& LumoCreator::Instance()
{
    static LumoCreator creator(VM::FindResource(RulesResource).value_or(""));
    return creator;
}

bool LumoCreator::IsKnownGlobal(std::string_view name)
{
    using namespace Global;
    constexpr std::array Vectors{Position, RootPosition, Direction, WidthDirection};
    constexpr std::array Scalars{TopLevel,
                                 BottomLevel,
                                 NumberOfPorts,
                                 Width,
                                 Height,
                                 ConnectorClass,
                                 Shape,
                                 ShapeName,
                                 Length,
                                 ConnectionTypeGuid,
                                 ConnectionTypeName,
                                 ConnectionTypeStyle,
                                 MEPSystem,
                                 Name,
                                 WallThickness,
                                 ConnectorHeight,
                                 NominalDiameter,
                                 ConnectorDiameter,
                                 ConnectorWidth,
                                 Sex,
                                 ConnectorHeightOrDiameter};

    // A final X, Y or Z marks a vector's component: the letter is cut off and the rest must name a
    // vector, so Position with an X is known, but Width with an X is not. Such a name never
    // reaches the scalar list, so a new scalar must not end in one of these letters.
    if (name.ends_with('X') || name.ends_with('Y') || name.ends_with('Z'))
        return std::ranges::count(Vectors, name.substr(0, name.size() - 1)) > 0;
    return std::ranges::count(Scalars, name) > 0;
}

ErrorCode LumoCreator::Apply(Partfil::SymbolFile& file, RuleGroup group, RuleType type,
                             const LumoCreatorGlobals& globals)
{
    // A failed load leaves `loaded` false, so the next call tries again.
    if (const ErrorCode error = loaded ? NoError : Load()) return error;
    const auto commands = GetCommands(group, type);
    // Without this error, a part for which there is no rule would pass as generated although
    // nothing was done to it.
    if (commands.empty()) return ErrBadData;

    Partfil::ParameterSection parameters;
    if (const ErrorCode error = BeginParameterSectionEdit(file, parameters)) return error;
    for (const auto& command : commands)
        if (const ErrorCode error = command->Execute({file, &parameters}, globals)) return error;
    return EndParameterSectionEdit(file, parameters);
}

ErrorCode LumoCreator::Load()
{
    // Destroys the commands, so spans that GetCommands gave out earlier must not be used after
    // this.
    Clear();
    const ErrorCode error = LoadRules();
    loaded = error == NoError;
    return error;
}

std::span<const std::unique_ptr<LumoCreatorCommand>> LumoCreator::GetCommands(RuleGroup group,
                                                                              RuleType type) const
{
    const auto rule = FindRule(rules, group, type);
    // After a failed load `rules` may hold what was read before the failure; testing `loaded`
    // keeps that from being used.
    if (!loaded || rule == rules.end()) return {};
    return rule->commands;
}

ErrorCode LumoCreator::LoadRules()
{
    const auto readGroups = [this](const XmlNode& root) {
        return std::ranges::all_of(root.GetChildElements(), [this](const XmlNode& element) {
            if (element.GetName() == "IFCImportGroup") return ReadGroup(element, RuleGroup::IFCImport);
            if (element.GetName() == "CustomContentGroup")
                return ReadGroup(element, RuleGroup::CustomContent);
            // True passes over a group of another name; false would end the walk and fail the
            // load.
            return true;
        });
    };
    const std::optional<std::string> text = Unpack(packedRules);
    return text && ReadXml(*text, readGroups) ? NoError : ErrBadData;
}

bool LumoCreator::ReadGroup(const XmlNode& element, RuleGroup group)
{
    return std::ranges::all_of(element.GetChildElements(), [&](const XmlNode& rule) {
        // The place of the name gives the type: PipeInlineFlowDeviceRule is found at index 5 and
        // becomes type 5.
        const auto name = std::ranges::find(RuleElements, rule.GetName());
        return name == RuleElements.end() ||
               ReadRule(rule, group, static_cast<RuleType>(name - RuleElements.begin()));
    });
}

bool LumoCreator::ReadRule(const XmlNode& element, RuleGroup group, RuleType type)
{
    int macroLists = 0;
    for (const XmlNode& child : element.GetChildElements()) {
        const std::string name = child.GetName();
        // Running a macro list replaces the part's whole section, so a second list would wipe out
        // the first. The count starts anew for each rule element.
        if (name == "CalledMacros" && ++macroLists > 1) return false;
        auto command = CreateCommand(name);
        if (command && command->Read(child) == NoError) AddCommand(group, type, std::move(command));
    }
    return true;
}

void LumoCreator::AddCommand(RuleGroup group, RuleType type, std::unique_ptr<LumoCreatorCommand> command)
{
    // Rule elements that repeat a group and type add to the same rule. Adding a rule may move the
    // vector's storage, so the iterator is taken again from the end.
    auto rule = FindRule(rules, group, type);
    if (rule == rules.end()) {
        rules.push_back({.group = group, .type = type, .commands = {}});
        rule = std::prev(rules.end());
    }
    rule->commands.push_back(std::move(command));
}

}  // namespace CustomContent
