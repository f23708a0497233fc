/*
 * Turns a pick into the edit actions that apply to it, and keeps them for the palette. One table
 * pairs, for each action class, a function that makes a candidate with one that finds the kept
 * action again. CreateTactoPaletteActions walks this table and adds the candidates that apply to a
 * single shared list. It does not empty the list itself, so ClearTactoPaletteActions has to run
 * before each new pick.
 */
#include "editing/TactoPaletteActions.h"

#include "editing/flexible/FlexibleActions.h"
#include "editing/nodes/InsertBendAction.h"
#include "editing/nodes/MoveBendAction.h"
#include "editing/nodes/MoveFreeEndAction.h"
#include "editing/offset/EdgeActions.h"
#include "editing/offset/EndtypeActions.h"
#include "editing/offset/MoveInlineAction.h"
#include "editing/resegment/ResegmentAction.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Editing {
namespace {

using Factory = std::unique_ptr<EditActionBase> (*)(const NeigData& pick,
                                                    const Kelvra::BasicPoint& clickPoint);

template <class Action>
std::unique_ptr<EditActionBase> Create(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
{
    return std::make_unique<Action>(pick, clickPoint);
}

// Takes the maker and the finder from the same type, so that a row cannot look up another class
// than the one it makes.
template <class Action>
constexpr std::pair<Factory, TactoPaletteClass> Row(PaletteEntry entry)
{
    return {&Create<Action>, {&FindTactoPaletteAction<Action>, entry}};
}

/// The host receives the items in the reverse order.
const std::array ActionClasses{
    Row<MoveBendAction>(PaletteEntry::MoveNode),
    Row<MoveFlexibleNodeAction>(PaletteEntry::MoveNode),
    Row<MoveFreeEndAction>(PaletteEntry::Stretch),
    Row<MoveFlexibleEndAction>(PaletteEntry::Stretch),
    Row<ElevateBendAction>(PaletteEntry::ElevateNode),
    Row<ElevateFreeEndAction>(PaletteEntry::ElevateNode),
    Row<ElevateFlexibleNodeAction>(PaletteEntry::ElevateNode),
    Row<InsertBendAction>(PaletteEntry::InsertNode),
    Row<InsertFlexibleNodeAction>(PaletteEntry::InsertNode),
    Row<OffsetAction>(PaletteEntry::OffsetEdge),
    Row<ElevateAction>(PaletteEntry::ElevateEdge),
    Row<ResegmentAction>(PaletteEntry::MoveConnection),
    Row<MoveInlineAction>(PaletteEntry::MoveInline),
    Row<MoveEndtypeAction>(PaletteEntry::MoveTerminal),
    Row<ElevateEndtypeAction>(PaletteEntry::ElevateTerminal),
};

// Must stay below ActionClasses, which it reads during its own initialization: within one file
// that follows the order of definition. The rows keep their order here and lose only their
// factories.
const std::array<TactoPaletteClass, ActionClasses.size()> PaletteClasses = [] {
    std::array<TactoPaletteClass, ActionClasses.size()> classes{};
    std::ranges::transform(ActionClasses, classes.begin(), [](const auto& row) { return row.second; });
    return classes;
}();

// Owns the actions. Palette items hold plain references to them, which dangle once the list is
// cleared.
TactoPaletteActionList keptActions;

}  // namespace

const TactoPaletteActionList& TactoPaletteActions()
{
    return keptActions;
}

std::span<const TactoPaletteClass> GetTactoPaletteClasses()
{
    return PaletteClasses;
}

// Takes ownership in either case: a rejected action is destroyed with the parameter. A null action
// answers false too.
bool StoreIfApplicable(TactoPaletteActionList& list, bool wholeElement,
                       std::unique_ptr<EditActionBase> action)
{
    if (!action || !action->IsApplicable(wholeElement)) return false;

    list.push_back(std::move(action));
    return true;
}

void CreateTactoPaletteActions(const NeigData& pick, const Kelvra::BasicPoint& clickPoint, bool wholeElement)
{
    for (const auto& [create, paletteClass] : ActionClasses)
        StoreIfApplicable(keptActions, wholeElement, create(pick, clickPoint));
}

void ClearTactoPaletteActions()
{
    keptActions.clear();
}

}  // namespace Editing
