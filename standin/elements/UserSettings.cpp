/*
 * Applies one setting read from a script action to the settings of a placeable part, and looks up
 * parts and attributes for scripts. ApplySetting works on copies: it offers the first word to the
 * placing settings, then the port settings, then the sizes reported per port, and last to the
 * part's own parameters, so an earlier group hides a parameter of the same name. A group that does
 * not know the name returns false without reading on, which leaves the values for the next one.
 * The copies replace the caller's settings at the very end.
 */
#include "standin/elements/UserSettings.h"

#include "standin/elements/AttributeSet.h"
#include "standin/elements/ConnectionTypes.h"
#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/parameters/Parameters.h"
#include "standin/interaction/PointInput.h"
#include "standin/library/PartLibrary.h"
#include "standin/library/PartParameters.h"
#include "standin/script/Action.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <vector>

namespace Standin {

namespace {

using BexelElem::SymbDefault;
using Lumo::ParameterBlock;

/// The per-port scalars only report their rows, so a user's edit of one goes into the row.
constexpr std::pair<std::string_view, int> ReportedSizes[] = {
    {"ConWidth_", PortColumn::Width},
    {"ConDepth_", PortColumn::Height},
    {"ConWallThickness_", PortColumn::WallThickness},
};

// The count as PartParameters sees it, which can differ from the number in the port count
// parameter; SetParameter compares the two.
int PortCount(const ParameterBlock& block)
{
    return PartParameters(block, {}).GetPortCount();
}

bool ReadFlag(Action& action)
{
    // The choices alternate between off and on, so an odd position means on: "true" is at position
    // 5, and 5 % 2 is 1.
    return action.Choice({"off", "on", "0", "1", "false", "true"}) % 2 == 1;
}

double ReadSize(Action& action)
{
    const double size = action.Number();
    if (size <= 0.0) action.Fail("a size must be above 0");
    if (!IsWithinReach({size, 0.0, 0.0})) action.Fail("a size must lie within 1,000 km");
    return size;
}

/// The port that the action names, or else all.
std::vector<int> ReadPorts(const ParameterBlock& block, Action& action)
{
    std::vector<int> ports(PortCount(block));
    std::iota(ports.begin(), ports.end(), 0);
    // Past this check ports.back() exists and is the highest port number, which the range check
    // below relies on.
    if (ports.empty()) action.Fail("the part has no ports");
    if (!action.HasMore()) return ports;
    const int port = action.Integer();
    if (port < 0 || port > ports.back())
        action.Fail(fmt::format("the part has the ports 0 to {}", ports.back()));
    return {port};
}

// Callers read the value before this runs, so a script gives the value first and the port, if any,
// after it. Ports count from 0 but array rows from 1, so port 0 is written to row 1.
void SetPortValues(ParameterBlock& block, int column, double value, Action& action)
{
    for (const int port : ReadPorts(block, action))
        SetNumber(block, Parameter::PortRows, value, {port + 1, column});
}

void SetSystem(ParameterBlock& block, Action& action)
{
    // 0 is accepted without a lookup among the attributes; another word must match an existing
    // one.
    const std::int16_t system = action.Accept("0") ? 0 : ReadAttributeIndex(BexelAttr::idMEPSystem, action);
    for (const int port : ReadPorts(block, action))
        SetText(block, Parameter::PortTexts, std::to_string(system), {port + 1, PortTextColumn::System});
}

void SetConnectionType(ParameterBlock& block, Action& action)
{
    const std::string name = action.Word();
    for (const int port : ReadPorts(block, action)) {
        // The types on offer depend on the port's domain, so the name is looked up again for each
        // port. If a later port refuses it, the earlier ones are already written, but only in
        // ApplySetting's copy of the block.
        const auto types = ConnectionTypesOf(PartParameters(block, {}).GetDomain(port));
        const auto type = std::ranges::find(types, name, &ConnectionTypeText::name);
        if (type == types.end()) {
            std::vector<std::string> names;
            for (const ConnectionTypeText& offered : types) names.push_back(offered.name);
            action.Fail(fmt::format("port {} takes the connection types {}", port, names));
        }
        SetText(block, Parameter::PortTexts, type->guid, {port + 1, PortTextColumn::ConnectionType});
    }
}

// Returns false, with nothing read, for a name it does not know. A shape is stored as 1 to 3:
// "oval" at position 2 and "3" at position 5 both give 2 + 1 = 3.
bool SetPortSetting(ParameterBlock& block, std::string_view name, Action& action)
{
    if (name == "width" || name == "diameter")
        SetPortValues(block, PortColumn::Width, ReadSize(action), action);
    else if (name == "height")
        SetPortValues(block, PortColumn::Height, ReadSize(action), action);
    else if (name == "shape")
        SetPortValues(
            block, PortColumn::Shape,
            static_cast<double>(action.Choice({"rectangle", "round", "oval", "1", "2", "3"}) % 3 + 1),
            action);
    else if (name == "system")
        SetSystem(block, action);
    else if (name == "connection")
        SetConnectionType(block, action);
    else
        return false;
    return true;
}

bool SetReportedSize(ParameterBlock& block, std::string_view name, Action& action)
{
    // Compares the name with the one that PerPort builds for each port and prefix. The size is
    // read only after a match, so a false return leaves the action as it was.
    for (int port = 0; port < PortCount(block); ++port) {
        for (const auto& [prefix, column] : ReportedSizes) {
            if (name != PerPort(prefix, port)) continue;
            SetNumber(block, Parameter::PortRows, ReadSize(action), {port + 1, column});
            return true;
        }
    }
    return false;
}

// The two numbers of an offset are read in the order written, because braces evaluate their items
// from left to right.
bool SetPlacing(SymbDefault& settings, std::string_view name, Action& action)
{
    if (name == "level")
        settings.SetLevel(ReadLevel(action));
    else if (name == "angle")
        settings.SetAngle(action.Angle());
    else if (name == "mirrored")
        settings.SetReflected(ReadFlag(action));
    else if (name == "offset")
        settings.SetOffset({action.Number(), action.Number()});
    else if (name == "layer")
        settings.SetLayer(ReadAttributeIndex(BexelAttr::idLayer, action));
    else
        return false;
    return true;
}

/// Takes "[12]" off the end of the name; 0 when it does not end so.
std::int32_t TakeSubscript(std::string_view& name)
{
    const std::size_t open = name.rfind('[');
    if (open == name.npos || !name.ends_with(']')) return 0;
    std::int32_t subscript = 0;
    // Digits must fill the whole space between the brackets; otherwise the name stays uncut and
    // will not be found as an array cell.
    if (std::from_chars(&name[open + 1], &name.back(), subscript).ptr != &name.back()) return 0;
    name = name.substr(0, open);
    return subscript;
}

[[noreturn]] void FailUnknown(const ParameterBlock& block, std::string_view name, const Action& action)
{
    std::vector<std::string_view> names;
    for (std::int32_t index = 0; index < block.Count(); ++index) names.push_back(block.NameAt(index));
    action.Fail(fmt::format("the part has no parameter \"{}\"; it has {}, and the settings level, angle, "
                            "mirrored, offset, layer, width, height, diameter, shape, system and connection",
                            name, fmt::join(names, ", ")));
}

void SetParameter(ParameterBlock& block, std::string_view name, Action& action)
{
    // The last subscript comes off first, so the column is taken before the row: "x[2][3]" gives
    // column 3, then row 2, and leaves "x" for the lookup.
    const std::int32_t column = TakeSubscript(name);
    const Lumo::Cell cell{TakeSubscript(name), column};
    const std::int32_t index = block.IndexOf(name);
    // An unknown name has index -1, for which there is no info.
    const auto info = block.InfoAt(index);
    if (!info) FailUnknown(block, name, action);

    ErrorCode error = NoError;
    if (info->type == Lumo::VarType::String)
        error = block.SetTextAt(index, cell, action.Word());
    else if (info->type == Lumo::VarType::Boolean)
        error = block.SetNumberAt(index, cell, ReadFlag(action));
    else
        error =
            block.SetNumberAt(index, cell, LumoIsIntType(info->type) ? action.Integer() : action.Number());

    // An error here means that the cell does not exist: outside the array's range, missing for an
    // array, or given for a plain parameter.
    if (error && info->isArray)
        action.Fail(
            fmt::format("name a cell from {0}[1][1] to {0}[{1}][{2}]", name, info->rows, info->columns));
    if (error) action.Fail(fmt::format("{} is no array", name));
    if (Number(block, Parameter::PortCount) != PortCount(block))
        action.Fail("the part has no rows for that number of ports");
}

}  // namespace

void ApplySetting(SymbDefault& settings, Action& action)
{
    // Both copies take the changes, so an exception anywhere below leaves the caller's settings
    // alone.
    SymbDefault changed = settings;
    ParameterBlock block = settings.GetAddPar();
    const std::string name = action.Word();
    if (!SetPlacing(changed, name, action) && !SetPortSetting(block, name, action) &&
        !SetReportedSize(block, name, action))
        SetParameter(block, name, action);
    // Checked after the setting has read its values, since the number of values differs by
    // setting.
    if (action.HasMore()) action.Fail(fmt::format("too many values for {}", name));

    // Runs after the change, with the new angle and mirroring, so that the part works from the
    // values just set. Without a part the block is kept as entered.
    if (const Part* part = FindPart(changed.GetLibPartId()))
        part->Regenerate(block, {.angle = changed.GetAngle(), .mirrored = changed.IsReflected()});
    changed.SetAddPar(std::move(block));
    settings = std::move(changed);
}

const Part& RequirePart(std::string_view name)
{
    const PartLibrary& library = PartLibrary::Get();
    // A part that exists but cannot be placed is treated like a missing one.
    if (const Part* part = library.FindByName(name); part && part->IsPlaceable()) return *part;
    std::vector<std::string> names;
    for (const Part* part : library.GetPlaceableDescendants(library.GetPlainObjectSubtype()))
        names.push_back(part->GetName());
    throw ScriptError(
        fmt::format("there is no placeable part \"{}\"; the library has {}", name, fmt::join(names, ", ")));
}

// The first attribute whose name or index equals the word wins. The choices gathered on the way
// serve only the error message.
std::int16_t ReadAttributeIndex(BexelAttr::AttributeType type, Action& action)
{
    const std::string word = action.Word();
    std::vector<std::string> choices;
    for (const auto& attribute : AttributeSet::Current().GetAll(type)) {
        if (word == attribute->GetName() || word == std::to_string(attribute->GetIndex()))
            return attribute->GetIndex();
        choices.push_back(fmt::format("{} \"{}\"", attribute->GetIndex(), attribute->GetName()));
    }
    action.Fail(fmt::format("\"{}\" is none of {}", word, fmt::join(choices, ", ")));
}

}  // namespace Standin
