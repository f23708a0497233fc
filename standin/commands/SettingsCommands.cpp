// Changing the settings of elements, picking them up into a tool's default, and transferring them from it.

#include "host/core/FourCC.h"
#include "standin/commands/ElementCommand.h"
#include "standin/core/Host.h"
#include "standin/database/Journal.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/Toolbox.h"
#include "standin/elements/UserSettings.h"
#include "standin/elements/parameters/Parameters.h"
#include "standin/interaction/Module.h"
#include "standin/library/PartParameters.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include "host/database/Transaction.h"
#include "host/elements/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Standin {
namespace {

using BexelElem::SymbDefault;
using Lumo::ParameterBlock;

constexpr std::array StraightTools{VM::FourCC("DRS "), VM::FourCC("PRS "), VM::FourCC("CRS ")};
constexpr int FirstSidePort = 2;

Elvo::Tool ToolOf(const BexelElem::Symb& symbol)
{
    const auto tool =
        symbol.IsExtended() ? Toolbox::Get().GetToolOfUnID(symbol.GetCreatorToolUnID()) : std::nullopt;
    return tool.value_or(Toolbox::ObjectTool);
}

SymbDefault SettingsOf(const BexelElem::Symb& symbol)
{
    SymbDefault settings = Toolbox::Get().GetToolDefault(ToolOf(symbol));
    settings.SetFromElement(symbol);
    return settings;
}

/// Does nothing unless both blocks have the parameter.
void CopyParameter(const ParameterBlock& from, std::string_view name, ParameterBlock& to)
{
    const std::int32_t source = from.IndexOf(name);
    const std::int32_t target = to.IndexOf(name);
    const auto info = from.InfoAt(source);
    if (!info || target < 0) return;

    const auto copyCell = [&](Lumo::Cell cell) {
        if (const auto number = from.NumberAt(source, cell)) to.SetNumberAt(target, cell, *number);
        if (const auto text = from.TextAt(source, cell)) to.SetTextAt(target, cell, *text);
    };
    if (!info->isArray) return copyCell({});

    to.ResizeAt(target, info->rows, info->columns);
    for (std::int32_t row = 1; row <= info->rows; ++row) {
        for (std::int32_t column = 1; column <= info->columns; ++column) copyCell({row, column});
    }
}

/// From the axis of a straight to its outer surface, in the direction of a side port.
double OuterHalfSize(const PartParameters& straight, Coord3 direction)
{
    const Section section = straight.GetSection(0);
    const Coord3 widthDirection = straight.Vector(Parameter::PortRows, 1, PortColumn::WidthDirection);
    const bool alongWidth = std::abs(Dot(direction, widthDirection)) > 0.5;
    const bool hasWall = straight.GetDomain(0) == PartDomain::Duct;
    return (alongWidth ? section.width : section.height) / 2.0 +
           (hasWall ? straight.PortValue(0, PortColumn::WallThickness) : 0.0);
}

/// A straight's side ports keep their own sizes, and follow its surface in or out.
void CarrySidePorts(const ParameterBlock& former, ParameterBlock& block)
{
    const PartParameters before(former, {});
    PartEditor after(block, {});
    for (int port = FirstSidePort; port < std::min(before.GetPortCount(), after.GetPortCount()); ++port) {
        for (int column = 1; column <= PortColumn::Count; ++column)
            after.SetPortValue(port, column, before.PortValue(port, column));

        const Coord3 outward = before.Vector(Parameter::PortRows, port + 1, PortColumn::Direction);
        const double growth = OuterHalfSize(after, outward) - OuterHalfSize(before, outward);
        const Coord3 position = before.Vector(Parameter::PortRows, port + 1, PortColumn::Position);
        after.SetVector(Parameter::PortRows, port + 1, PortColumn::Position, position + growth * outward);
    }
}

std::vector<PartDomain> PortDomains(const ParameterBlock& block)
{
    const PartParameters parameters(block, {});
    std::vector<PartDomain> domains;
    for (int port = 0; port < parameters.GetPortCount(); ++port)
        domains.push_back(parameters.GetDomain(port));
    return domains;
}

void StoreSettings(const SymbolRef& symbol, const SymbDefault& settings)
{
    ParameterBlock block = settings.GetAddPar();
    const bool madeAnew = settings.GetLibPartId() != symbol->GetLibPartId() ||
                          PortDomains(block) != PortDomains(symbol->GetAddPar());
    if (!madeAnew && std::ranges::count(StraightTools, ToolOf(*symbol).GetSubtype()) > 0)
        CarrySidePorts(symbol->GetAddPar(), block);

    symbol->SetLibPartId(settings.GetLibPartId());
    symbol->SetStoredAddParHDL(std::move(block));
    symbol->SetLayer(settings.GetLayer());
    symbol->SetLevel(settings.GetLevel());
    symbol->SetAngle(settings.GetAngle());
    symbol->SetReflected(settings.IsReflected());
    Toolbox::Get().RebuildElement(symbol);

    if (madeAnew)
        WithHooks(symbol, [&](auto& hooks, const SymbolRef&) {
            hooks.OnElementCreated(SettingsOf(*symbol), symbol);
        });
    WithHooks(symbol, [&](auto& hooks, const SymbolRef&) {
        hooks.RecordCopiedElement(symbol, nullptr, {.handBack = true});
    });
}

/// Gives each library-part element among them the settings that `edit` makes of its present ones.
void ChangeSettings(std::string name, const Elements& elements,
                    const std::function<void(const SymbolRef&, SymbDefault&)>& edit)
{
    RunTrackedCommand(std::move(name), [&](MEPCallbackInterface& callbacks) {
        for (const ElementRef& element : elements) {
            const SymbolRef symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
            if (!symbol) continue;
            SymbDefault settings = SettingsOf(*symbol);
            edit(symbol, settings);
            StoreSettings(symbol, settings);
        }
        callbacks.ConnectPossibleConnections(
            {.recomputeReferenceZ = true, .checkTrackedPairs = true, .connectFreePorts = true});
    });
}

/// The frame says which way the element runs, so no other part or default may replace it.
void KeepFrame(const BexelElem::Symb& symbol, SymbDefault& settings)
{
    ParameterBlock block = settings.GetAddPar();
    CopyParameter(*symbol.GetAddParPtr(), Parameter::Frame, block);
    settings.SetAddPar(std::move(block));
}

void ChangeLayer(const Elements& elements, std::int16_t layer)
{
    Command command("Change Settings");
    for (const ElementRef& element : elements) element->SetLayer(layer);
    command.Complete();
}

void Change(Action& action)
{
    const Elements elements = RequireEditableSelection(action);
    if (action.Accept("layer")) {
        ChangeLayer(elements, ReadAttributeIndex(BexelAttr::idLayer, action));
    } else if (action.Accept("part")) {
        const Part& part = RequirePart(action.Rest());
        ChangeSettings("Change Settings", elements, [&](const SymbolRef& symbol, SymbDefault& settings) {
            ChoosePart(settings, part);
            KeepFrame(*symbol, settings);
        });
    } else {
        ChangeSettings("Change Settings", elements, [&](const SymbolRef&, SymbDefault& settings) {
            action.Rewind();
            ApplySetting(settings, action);
        });
    }
}

/// The element keeps its own value of each parameter that the module excludes.
void KeepExcludedParameters(const SymbolRef& symbol, SymbDefault& settings)
{
    ParameterBlock block = settings.GetAddPar();
    VM::Array<bool> transfer(static_cast<std::size_t>(block.Count()), true);
    WithHooks(symbol, [&](auto& hooks, const SymbolRef&) {
        hooks.ExcludeConnectionParameters(symbol, block, transfer);
    });
    for (std::int32_t index = 0; index < block.Count(); ++index) {
        if (!transfer[static_cast<std::size_t>(index)])
            CopyParameter(*symbol->GetAddParPtr(), settings.GetAddPar().NameAt(index), block);
    }
    settings.SetAddPar(std::move(block));
}

void Transfer(Action& action)
{
    const Elvo::Tool tool = Toolbox::Get().GetCurrentTool();
    const SymbDefault origin = Toolbox::Get().GetToolDefault(tool);
    Elements elements = RequireEditableSelection(action);
    const auto others = std::erase_if(elements, [&](const ElementRef& element) {
        const SymbolRef symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
        return !symbol || ToolOf(*symbol) != tool;
    });
    if (others > 0)
        RunState<Transcript>().Print(
            fmt::format("left out: {} of the selection, made with another tool", others));

    ChangeSettings("Transfer Settings", elements, [&](const SymbolRef& symbol, SymbDefault& settings) {
        settings.SetLibPartId(origin.GetLibPartId());
        settings.SetAddPar(origin.GetAddPar());
        settings.SetLayer(origin.GetLayer());
        if (origin.GetLibPartId() == symbol->GetLibPartId()) KeepExcludedParameters(symbol, settings);
        KeepFrame(*symbol, settings);
    });
}

void PickUp(Action& action)
{
    const SymbolRef symbol = Ledra::DynamicCast<BexelElem::Symb>(RequireElement(action.ElementId()));
    if (!symbol) action.Fail("only a library-part element has settings to pick up");

    const Elvo::Tool tool = ToolOf(*symbol);
    SymbDefault settings = SettingsOf(*symbol);
    WithHooks(symbol, [&](auto& hooks, const SymbolRef&) {
        const Elvo::Transaction scratchWork;  // the module works on a copy in the project
        Module::Get().Call([&] { hooks.SetDefaultFromElement(settings, symbol); });
    });
    *Toolbox::Get().FindDefault(tool) = std::move(settings);
    Toolbox::Get().SetCurrentTool(tool);
}

/// The module sees the elements go as if they were deleted, but they stay where they are.
void MakePlain(Action& action)
{
    const Elements elements = RequireEditableSelection(action);
    RunTrackedCommand("Make Plain Objects", [&](MEPCallbackInterface& callbacks) {
        for (const ElementRef& element : elements) {
            WithHooks(element, [](auto& hooks, const SymbolRef& symbol) {
                hooks.DeleteMEPObject([&](const SymbolRef& leaving) { hooks.RecordChangedElement(leaving); },
                                      symbol);
                symbol->SetAsExtended(false);
                symbol->SetCreatorToolUnID(Toolbox::Get().GetToolUnID(Toolbox::ObjectTool));
            });
        }
        callbacks.PruneTrackedElements();
    });
}

const Actions actions{
    {"make-plain", "", &MakePlain},
    {"change", "SETTING VALUE...", &Change},
    {"transfer", "", &Transfer},
    {"pick-up", "#ID", &PickUp},
};

}  // namespace
}  // namespace Standin
