// The small palette of commands that opens where an element is picked.

#include "standin/interaction/TactoPalette.h"

#include "host/elements/Symb.h"
#include "host/services/APIExtendedSymbolInterface.h"
#include "host/services/MEPCallbackInterface.h"
#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/database/Journal.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/SymbolShape.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/PointInput.h"
#include "standin/interaction/Snapping.h"
#include "standin/interaction/Views.h"
#include "standin/interaction/dialogs/Names.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Action.h"
#include "standin/script/Dump.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Standin {
namespace {

struct TactoPalette {
    /// What the last pick offered. These stay when the palette closes.
    std::vector<std::int16_t> commandCodes;
    std::vector<std::string> texts;

    std::vector<std::unique_ptr<EditingLayer::ITactoPaletteItem>> items;
    bool open = false;
    /// The items hold for this window and this state of the model only.
    DatabaseType window = DatabaseType::None;
    std::size_t undoCount = 0;
};

struct Pick {
    NeigData record;
    Coord3 point;
    bool wholeElement = false;
};

Pick PickElement(Action& action)
{
    const auto element = RequireElement(action.ElementId());
    const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
    const Coord3 point = symbol ? PlacementOf(*symbol).location : Coord3();
    return {{element, Elvo::NeigKind::None, 0, point}, point, true};
}

Pick PickPoint(Action& action)
{
    const PointerPosition position = ReadPointerPosition(action);
    const auto wanted = action.HasMore() ? RequireElement(action.ElementId()) : nullptr;
    for (const Snap& snap : FindSnaps(position, Views::Get().In3D() ? SnapSpace::Model : SnapSpace::Plan)) {
        if (!wanted || snap.record.GetElem() == wanted) return {snap.record, *snap.record.GetPoint()};
    }
    throw ScriptError(
        fmt::format("{} has a hotspot or a line there; pick within 1 mm of a port, a corner or an "
                    "axis, or pick a whole element by its #ID",
                    wanted ? "another element or none" : "no element"));
}

void OpenPalette(Action& action)
{
    const Pick pick = action.NextIsElementId() ? PickElement(action) : PickPoint(action);
    ClosePopups();
    CloseTactoPalette();

    EditingLayer::TactoPaletteContent content;
    const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(pick.record.GetElem());
    if (APIExtendedSymbolInterface* hooks = symbol ? Module::Get().FindHooks(*symbol) : nullptr)
        Module::Get().Call(
            [&] { hooks->BuildTactoPalette(pick.record, pick.point, pick.wholeElement, content); });

    std::vector<std::string> texts;
    for (const auto& item : content.items) texts.push_back(item->GetText());
    RunState<Transcript>().Print(texts.empty() ? "palette: no edits"
                                               : fmt::format("palette: {}", fmt::join(texts, ", ")));
    RunState<TactoPalette>() = {.commandCodes = std::move(content.commandCodes),
                                .texts = std::move(texts),
                                .items = std::move(content.items),
                                .open = true,
                                .window = Views::Get().window,
                                .undoCount = CurrentJournal().GetUndoCount()};
}

void RunItem(Action& action)
{
    const std::string wanted = action.Rest();
    TactoPalette& palette = RunState<TactoPalette>();
    if (palette.window != Views::Get().window || palette.undoCount != CurrentJournal().GetUndoCount())
        CloseTactoPalette();
    if (!palette.open) throw ScriptError("the tacto palette is closed; each edit needs a `pick` of its own");

    const std::optional<std::size_t> chosen = FindName(palette.texts, wanted);
    if (!chosen) {
        throw ScriptError(fmt::format("the tacto palette has no item \"{}\"; {}", wanted,
                                      palette.texts.empty() ? "it offers nothing for this pick"
                                                            : "choose " + ListAlternatives(palette.texts)));
    }
    if (!palette.items[*chosen]->IsEnabled())
        throw ScriptError(fmt::format("the tacto palette's item \"{}\" is disabled", palette.texts[*chosen]));

    bool done = false;
    try {
        Module::Get().Call([&] { done = palette.items[*chosen]->Run(); });
    } catch (const ScriptError&) {
        CloseTactoPalette();
        throw;
    }
    CloseTactoPalette();
    if (!done) RunState<Transcript>().Print(fmt::format("cancelled: {}", palette.texts[*chosen]));
}

const Actions actions{
    {"pick", "X Y [Z] [#ID]", &OpenPalette},
    {"action", "TEXT...", &RunItem},
};

const DumpSections sections{
    {"palette", [] { return Json(RunState<TactoPalette>().texts); }},
    {"paletteCommands", [] { return Json(RunState<TactoPalette>().commandCodes); }},
};

}  // namespace

bool ShowTactoPalette(Transcript& transcript)
{
    const TactoPalette& palette = RunState<TactoPalette>();
    if (!palette.open) return false;

    transcript.Print("items of the tacto palette:");
    for (std::size_t row = 0; row < palette.items.size(); ++row) {
        const auto* item = palette.items[row].get();
        const auto* added = dynamic_cast<const EditingLayer::ITactoPaletteItemAdd*>(item);
        transcript.Print(fmt::format("{:>4}  {:<36}  icon {}  command {}  {}{}{}", row + 1,
                                     palette.texts[row], item->GetIconId(), item->GetCommandId(),
                                     item->IsEnabled() ? "enabled" : "disabled",
                                     added && added->IsHandedOver() ? ", handed over" : "",
                                     added && added->IsLast() ? ", last of its group" : ""));
        transcript.Print(fmt::format("            {}", item->GetTooltip()));
    }
    return true;
}

void CloseTactoPalette()
{
    TactoPalette& palette = RunState<TactoPalette>();
    palette.items.clear();
    palette.open = false;
    if (MEPCallbackInterface* callbacks = Module::Get().GetCallbacks())
        Module::Get().Call([&] { callbacks->ClearTactoPaletteActions(); });
}

}  // namespace Standin
