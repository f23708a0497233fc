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

template <class Action>
constexpr std::pair<Factory, TactoPaletteClass> Row(PaletteIcon icon, PaletteText text)
{
    return {&Create<Action>, {&FindTactoPaletteAction<Action>, icon, text}};
}

/// The host receives the items in the reverse order.
const std::array ActionClasses{
    Row<MoveBendAction>(PaletteIcon::MoveNode, PaletteText::MoveNode),
    Row<MoveFlexibleNodeAction>(PaletteIcon::MoveNode, PaletteText::MoveNode),
    Row<MoveFreeEndAction>(PaletteIcon::Stretch, PaletteText::Stretch),
    Row<MoveFlexibleEndAction>(PaletteIcon::Stretch, PaletteText::Stretch),
    Row<ElevateBendAction>(PaletteIcon::ElevateNode, PaletteText::ElevateNode),
    Row<ElevateFreeEndAction>(PaletteIcon::ElevateNode, PaletteText::ElevateNode),
    Row<ElevateFlexibleNodeAction>(PaletteIcon::ElevateNode, PaletteText::ElevateNode),
    Row<InsertBendAction>(PaletteIcon::InsertNode, PaletteText::InsertNode),
    Row<InsertFlexibleNodeAction>(PaletteIcon::InsertNode, PaletteText::InsertNode),
    Row<OffsetAction>(PaletteIcon::OffsetEdge, PaletteText::OffsetEdge),
    Row<ElevateAction>(PaletteIcon::ElevateEdge, PaletteText::ElevateEdge),
    Row<ResegmentAction>(PaletteIcon::MoveConnection, PaletteText::MoveConnection),
    Row<MoveInlineAction>(PaletteIcon::MoveInline, PaletteText::MoveInline),
    Row<MoveEndtypeAction>(PaletteIcon::MoveTerminal, PaletteText::MoveTerminal),
    Row<ElevateEndtypeAction>(PaletteIcon::ElevateTerminal, PaletteText::ElevateTerminal),
};

const std::array<TactoPaletteClass, ActionClasses.size()> PaletteClasses = [] {
    std::array<TactoPaletteClass, ActionClasses.size()> classes{};
    std::ranges::transform(ActionClasses, classes.begin(), [](const auto& row) { return row.second; });
    return classes;
}();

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
