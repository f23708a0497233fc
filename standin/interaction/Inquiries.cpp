// What the host's own dialogs and commands ask of the module. The answers go to the transcript.

#include "host/core/FourCC.h"
#include "host/elements/Symb.h"
#include "host/services/APIExtendedSymbolInterface.h"
#include "host/services/MEPCallbackInterface.h"
#include "standin/commands/ElementCommand.h"
#include "standin/core/Host.h"
#include "standin/database/Journal.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Selection.h"
#include "standin/elements/Toolbox.h"
#include "standin/elements/UserSettings.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Switches.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Standin {
namespace {

constexpr int ShowFlagsVersion = 12345;

void Print(const std::string& line)
{
    RunState<Transcript>().Print(line);
}

MEPCallbackInterface& Callbacks(const Action& action)
{
    MEPCallbackInterface& callbacks = Module::Get().RequireCallbacks();
    if (!callbacks.IsAvailable()) action.Fail("the module's building services are not available");
    return callbacks;
}

struct ModuleElement {
    SymbolRef symbol;
    APIExtendedSymbolInterface& hooks;
};

ModuleElement ReadModuleElement(Action& action)
{
    const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(RequireElement(action.ElementId()));
    APIExtendedSymbolInterface* hooks = symbol ? Module::Get().FindHooks(*symbol) : nullptr;
    if (!hooks) action.Fail("that is no MEP element");
    return {symbol, *hooks};
}

const Installations::Subtype& CurrentModuleTool(const Action& action)
{
    const auto* tool =
        Module::Get().GetInstallations().FindSubtype(Toolbox::Get().GetCurrentTool().GetSubtype());
    if (!tool || !tool->hooks) action.Fail("the current tool is no MEP tool; choose one with `tool`");
    return *tool;
}

BexelElem::SymbDefault CurrentDefault()
{
    return Toolbox::Get().GetToolDefault(Toolbox::Get().GetCurrentTool());
}

std::string SystemName(std::int16_t index)
{
    const auto system = AttributeSet::Current().Get(BexelAttr::idMEPSystem, index);
    return system ? system->GetName() : "none";
}

std::string SystemNames(const std::set<std::int16_t>& indices)
{
    std::vector<std::string> names;
    for (const std::int16_t index : indices) names.push_back(SystemName(index));
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

void ListUsedSystems(Action& action)
{
    SystemUsageRequest request{.command = SystemUsageRequest::ListUsedSystems};
    if (action.HasMore()) {
        const SymbolRef symbol = ReadModuleElement(action).symbol;
        request.subtype = Toolbox::Get().GetToolOfUnID(symbol->GetCreatorToolUnID())->GetSubtype();
        request.elementIndex = symbol->GetOwnIndex();
    } else {
        request.subtype = CurrentModuleTool(action).record.code;
    }
    Module::Get().CallService(VM::FourCC("AMUS"), 1, {}, &request);
    Print("systems: " + SystemNames(request.systems));
}

void ListUsedAttributes(Action& action)
{
    const auto [symbol, hooks] = ReadModuleElement(action);
    std::set<std::int16_t> systems;
    hooks.EnumerateUsedAttributes(symbol, [&](AttributeKey key) { systems.insert(key.index); });
    Print(fmt::format("attributes: systems {}; main system {}; highest material {}", SystemNames(systems),
                      SystemName(hooks.GetMEPSystem(symbol).value_or(0)),
                      hooks.GetMaxSystemAttributeValue(symbol)));
}

void SelectWhere(const std::function<bool(APIExtendedSymbolInterface&, const SymbolRef&)>& matches)
{
    Selection::Get().Clear();
    for (const ElementRef& element : ModelDatabase::Get().GetElements()) {
        WithHooks(element, [&](auto& hooks, const SymbolRef& symbol) {
            if (matches(hooks, symbol)) Selection::Get().Select(symbol);
        });
    }
}

void SelectBySystem(Action& action)
{
    const std::int16_t system = ReadAttributeIndex(BexelAttr::idMEPSystem, action);
    SelectWhere([&](auto& hooks, const SymbolRef& symbol) { return hooks.UsesMEPSystem(symbol, system); });
}

void SelectUsersOfSystems(Action& action)
{
    std::set<AttributeKey> systems;
    do systems.insert({BexelAttr::idMEPSystem, ReadAttributeIndex(BexelAttr::idMEPSystem, action)});
    while (action.HasMore());
    SelectWhere(
        [&](auto& hooks, const SymbolRef& symbol) { return hooks.UsesListedAttribute(symbol, &systems); });
}

void ShowChosenConnection(Action& action)
{
    const auto position = Callbacks(action).GetCurrentConnectionPosition(CurrentDefault());
    Print(position ? fmt::format("connection: at {:.3f} {:.3f}", position->x, position->y)
                   : "connection: none is chosen");
}

void ShowValueLists(Action& action)
{
    MEPCallbackInterface& callbacks = Callbacks(action);
    const auto domain = static_cast<std::int16_t>(action.Choice({"duct", "pipe", "cable"}) + 1);
    const std::vector<ConnectionTypeText> types = callbacks.GetConnectionTypesOfDomain(domain);
    const std::vector<std::int32_t> classes = callbacks.GetConnectionClassesOfDomain(domain);

    Print(fmt::format("domain code: {}", callbacks.DomainIndexToCode(domain)));
    for (std::size_t i = 0; i < types.size(); ++i)
        Print(fmt::format("connection type: {} {}, class {}", types[i].name, types[i].guid, classes.at(i)));
    Print(fmt::format("bend types: {}", fmt::join(callbacks.GetBendTypeNames(), ", ")));
}

void ShowLibraryVersion(Action& action)
{
    const LibraryVersionInfo library = Callbacks(action).GetLibraryVersionInfo();
    Print(fmt::format("library: {}, build {} ({}), language \"{}\"", library.name, library.buildNumber,
                      library.projectBuildNumber, library.languageCode));
}

void SetApplicationFolder(Action& action)
{
    RunState<Switches>().applicationFolder = action.Word();
}

void ResetHiddenMessages(Action&)
{
    std::int32_t count = 0;
    Module::Get().CallService(VM::FourCC("GNFL"), ShowFlagsVersion, {}, &count);
    const ErrorCode result = Module::Get().CallService(VM::FourCC("PFLG"), ShowFlagsVersion);
    Print(result == NoError ? fmt::format("messages: {} switched on", count)
                            : "messages: they could not be switched on");
}

void RefreshSettings(Action& action)
{
    Module::Get().Call([&] { Callbacks(action).RefreshAfterSettingsChange(); });
}

void PlaceDefault(Action& action)
{
    const Coord2 point{action.Number(), action.Number()};
    if (!IsWithinReach({point.x, point.y, 0.0})) action.Fail("the point lies outside the model");
    APIExtendedSymbolInterface& hooks = *CurrentModuleTool(action).hooks;
    Command command("Place Element");
    Module::Get().Call([&] { hooks.PlaceFromDefault(point, CurrentDefault()); });
    command.Complete();
}

const Actions actions{
    {"used-systems", "[#ID]", &ListUsedSystems},
    {"used-attributes", "#ID", &ListUsedAttributes},
    {"find-system", "SYSTEM", &SelectBySystem},
    {"find-users", "SYSTEM...", &SelectUsersOfSystems},
    {"connection-page", "", &ShowChosenConnection},
    {"value-lists", "duct|pipe|cable", &ShowValueLists},
    {"library-version", "", &ShowLibraryVersion},
    {"application-folder", "FOLDER", &SetApplicationFolder},
    {"reset-messages", "", &ResetHiddenMessages},
    {"refresh-settings", "", &RefreshSettings},
    {"place", "X Y", &PlaceDefault},
};

}  // namespace
}  // namespace Standin
