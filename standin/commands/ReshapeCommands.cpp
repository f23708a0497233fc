// The commands for which the module lengthens and shortens straights: marquee stretch, intersect and adjust.

#include "host/elements/Group.h"
#include "standin/commands/Motion.h"
#include "standin/core/Host.h"
#include "standin/database/Journal.h"
#include "standin/elements/PlanIndex.h"
#include "standin/elements/Stories.h"
#include "standin/elements/SymbolShape.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/Views.h"
#include "standin/library/PartParameters.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace Standin {
namespace {

/// How far an element may stick out of the marquee; it is the reach of the pointer's snap.
constexpr double MarqueeSlack = 1e-3;
/// The sine below which two plan directions count as parallel.
constexpr double ParallelLimit = 1e-9;
/// The plan length below which an axis counts as vertical.
constexpr double VerticalLimit = 1e-5;

VM::Box2 ReadMarquee(Action& action)
{
    const auto [a, b] = ReadPlanLine(action);
    return {std::min(a.x, b.x) - MarqueeSlack, std::min(a.y, b.y) - MarqueeSlack,
            std::max(a.x, b.x) + MarqueeSlack, std::max(a.y, b.y) + MarqueeSlack};
}

bool Encloses(const VM::Box2& outer, const VM::Box2& inner)
{
    return outer.xMin <= inner.xMin && outer.yMin <= inner.yMin && inner.xMax <= outer.xMax &&
           inner.yMax <= outer.yMax;
}

/// A group moves only when all of it lies inside. The floor plan shows, and so stretches, only what reaches
/// its story.
Elements FindElementsInside(const VM::Box2& marquee)
{
    const bool inFloorPlan = Views::Get().window == DatabaseType::FloorPlan;
    const auto staysBehind = [&](const ElementRef& element) {
        return !Encloses(marquee, element->GetPlanBox()) || (inFloorPlan && !ReachesCurrentStory(*element));
    };
    Elements elements = WithGroupMates(FindElementsInPlan(marquee));

    std::unordered_set<Ledra::Ref<BexelElem::Group>> anchoredGroups;
    for (const ElementRef& element : elements) {
        if (IsHeldByGroup(element) && staysBehind(element))
            anchoredGroups.insert(BexelElem::Group::GetGroupOf(element));
    }
    std::erase_if(elements, [&](const ElementRef& element) {
        return staysBehind(element) || !IsMovable(element) || !MayEdit(element) ||
               anchoredGroups.contains(BexelElem::Group::GetGroupOf(element));
    });
    return elements;
}

void Stretch(Action& action)
{
    const VM::Box2 marquee = ReadMarquee(action);
    const Coord2 vector{action.Number(), action.Number()};
    const Elements elements = FindElementsInside(marquee);
    if (elements.empty())
        RunState<Transcript>().Print("stretch: nothing that may be edited lies inside the marquee");

    RunTrackedCommand("Stretch", [&](MEPCallbackInterface& callbacks) {
        for (const ElementRef& element : elements) Motion::Shift({vector.x, vector.y, 0.0}).ApplyTo(element);
        callbacks.StretchMarquee(ModuleElementsAmong(elements), vector);
        ReportMoved(elements, callbacks);
    });
}

/// These commands work on single elements, so they cannot reach into a group.
MEPCallbackInterface::SymbolList RequireSingleModuleElements(const Action& action)
{
    Elements elements = RequireEditableSelection(action);
    std::erase_if(elements, IsHeldByGroup);
    return ModuleElementsAmong(elements);
}

void Intersect(Action& action)
{
    const auto symbols = RequireSingleModuleElements(action);
    bool joined = false;
    Command command("Intersect");
    Module::Get().Call([&] {
        Module::Get().RequireCallbacks().BeginIntersectAdjust();
        joined = !symbols.empty() && Module::Get().FindHooks(*symbols.front())->OnIntersect(symbols);
    });
    if (joined)
        command.Complete();
    else
        RunState<Transcript>().Print("intersect: nothing was joined");
}

/// Where the line through the element's two end ports meets the target in plan.
std::optional<Coord2> FindCrossing(const BexelElem::Symb& symbol, const Line& target)
{
    const Placement placement = PlacementOf(symbol);
    const PartParameters parameters(*symbol.GetAddParPtr(), placement);
    if (parameters.GetPortCount() < 2) return std::nullopt;

    const auto portInPlan = [&](int port) {
        const Coord3 position =
            placement.ToProject(parameters.Vector(Parameter::PortRows, port + 1, PortColumn::Position));
        return Coord3{position.x, position.y, 0.0};
    };
    const Coord3 start = portInPlan(0);
    const Coord3 axis = portInPlan(1) - start;
    const Coord3 across = Unit(target.end - target.start);
    if (Length(axis) < VerticalLimit || std::abs(Cross(Unit(axis), across).z) < ParallelLimit)
        return std::nullopt;

    const Coord3 crossing = start + (Cross(target.start - start, across).z / Cross(axis, across).z) * axis;
    return Coord2{crossing.x, crossing.y};
}

void Adjust(Action& action)
{
    const Line target = ReadPlanLine(action);
    const auto symbols = RequireSingleModuleElements(action);
    MEPCallbackInterface& callbacks = Module::Get().RequireCallbacks();

    Command command("Adjust");
    Module::Get().Call([&] {
        callbacks.BeginIntersectAdjust();
        for (const SymbolRef& symbol : symbols) {
            // Trimming one element may have deleted a later one.
            if (const auto crossing = symbol ? FindCrossing(*symbol, target) : std::nullopt)
                Module::Get().FindHooks(*symbol)->OnAdjust(symbol, *crossing);
        }
        callbacks.SnapshotForAdjust();
    });
    command.Complete();
}

const Actions actions{
    {"stretch", "X1 Y1 X2 Y2 DX DY", &Stretch},
    {"intersect", "", &Intersect},
    {"adjust", "X1 Y1 X2 Y2", &Adjust},
};

}  // namespace
}  // namespace Standin
