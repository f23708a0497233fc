// The actions by which a user sets the module to work: menus, tools and the pointer while nothing waits for
// it.

#include "host/core/FourCC.h"
#include "host/core/Resources.h"
#include "host/elements/Symb.h"
#include "host/services/APIExtendedSymbolInterface.h"
#include "host/services/MEPCallbackInterface.h"
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/elements/Toolbox.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Views.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Standin {
namespace {

constexpr int MenuTextItem = 2;
constexpr int ToolShortNameItem = 1;
constexpr int ToolNameItem = 4;

/// Without the host's codes, the mark of the shortcut letter and the dots.
std::string PlainText(std::string text)
{
    text.erase(std::min(text.find('^'), text.size()));
    std::erase_if(text, [](char c) { return c == '&' || c == '.'; });
    return text;
}

bool AreSameName(const std::string& a, const std::string& b)
{
    return std::ranges::equal(PlainText(a), PlainText(b), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

void ChooseMenuCommand(Action& action)
{
    const std::string wanted = action.Rest();
    std::string known;
    for (const Installations::Menu& menu : Module::Get().GetInstallations().menus) {
        if (!menu.handler) continue;
        const std::string text = RSGetIndString(menu.listId, MenuTextItem);
        if (wanted == std::to_string(menu.listId) || AreSameName(wanted, text))
            return Module::Get().Call([&] { menu.handler(menu.listId); });
        known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", PlainText(text));
    }
    throw ScriptError(fmt::format("there is no menu command \"{}\"; there are {}", wanted, known));
}

void ChooseTool(Action& action)
{
    std::string wanted = action.Rest();
    wanted.erase(wanted.find_last_not_of(' ') + 1);
    std::string known = "Object";
    if (AreSameName(wanted, known)) return Toolbox::Get().SetCurrentTool(Toolbox::ObjectTool);

    for (const Installations::Subtype& subtype : Module::Get().GetInstallations().subtypes) {
        const std::array names{VM::FourCCText(subtype.record.code),
                               RSGetIndString(subtype.record.nameListId, ToolShortNameItem),
                               RSGetIndString(subtype.record.nameListId, ToolNameItem)};
        if (std::ranges::any_of(names, [&](const std::string& name) { return AreSameName(wanted, name); }))
            return Toolbox::Get().SetCurrentTool(Elvo::Tool(Elvo::ElementType::Symb, subtype.record.code));
        known += fmt::format(", {} ({})", names[0], names[1]);
    }
    throw ScriptError(fmt::format("there is no tool \"{}\"; there are {}", wanted, known));
}

void PlaceElement(Action& action)
{
    const PointerPosition position = ReadPointerPosition(action);
    const Installations::Subtype* subtype =
        Module::Get().GetInstallations().FindSubtype(Toolbox::Get().GetCurrentTool().GetSubtype());
    if (!subtype || !subtype->handler)
        throw ScriptError("nothing waits for a click; choose an MEP tool, start a command, or use `object`");
    if (Views::Get().window == DatabaseType::Section)
        throw ScriptError("nothing can be placed in a section; go to the plan or the 3D window");

    const Coord3 point = PointInput::Get().MovePointer(position);
    if (!IsWithinReach(point))
        throw ScriptError("the point lies outside the model; click within 1000 km of the origin");
    Module::Get().Call([&] { subtype->handler(point); });
}

void ShowInfoTag(Action& action)
{
    PointInput& input = PointInput::Get();
    input.MovePointer(ReadPointerPosition(action));

    const NeigData snap = input.GetSnap();
    const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(snap.GetElem());
    std::string& text = Views::Get().infoTag;
    text.clear();
    if (APIExtendedSymbolInterface* hooks = symbol ? Module::Get().FindHooks(*symbol) : nullptr)
        Module::Get().Call([&] { text = hooks->GetInfoText(symbol, snap); });
    if (text.empty()) return;

    std::string line = "info:";
    for (const char c : text) line += c == '\r' ? std::string(" | ") : std::string(1, c);
    RunState<Transcript>().Print(line);
}

void RefuseWithoutInput(Action& action)
{
    throw ScriptError(
        fmt::format("\"{}\" answers a point input, and none waits; start a command first", action.GetName()));
}

void Cancel(Action&)
{
    CancelFrontDialog();
}

void JumpToTrackerField(Action& action)
{
    constexpr std::array Commands{
        &MEPCommandEventObserver::OnElevationCommand, &MEPCommandEventObserver::OnSlopeCommand,
        &MEPCommandEventObserver::OnLengthCommand, &MEPCommandEventObserver::OnAngleCommand};
    const auto command = Commands.at(action.Choice({"elevation", "slope", "length", "angle"}));
    for (MEPCommandEventObserver* observer : std::vector(Module::Get().GetInstallations().commandObservers))
        (observer->*command)();
}

void CheckTopology(Action&)
{
    Module::Get().Call([] { Module::Get().RequireCallbacks().CheckTopology(); });
}

// A waiting input takes the pointer's actions before they get here.
const Actions actions{
    {"menu", "TEXT...", &ChooseMenuCommand, When::AlsoWhileWaiting},
    {"tool", "NAME...", &ChooseTool},
    {"click", "X Y [Z]", &PlaceElement},
    {"hover", "X Y [Z]", &ShowInfoTag},
    {"enter", "", &RefuseWithoutInput},
    {"back", "", &RefuseWithoutInput},
    {"cancel", "", &Cancel, When::AlsoWhileWaiting},
    {"shortcut", "elevation|slope|length|angle", &JumpToTrackerField, When::AlsoWhileWaiting},
    {"check", "", &CheckTopology},
};

}  // namespace
}  // namespace Standin
