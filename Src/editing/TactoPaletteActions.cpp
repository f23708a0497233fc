#include "editing/TactoPaletteActions.h"

#include "editing/flexible/FlexibleActions.h"
#include "editing/nodes/InsertBendAction.h"
#include "editing/nodes/MoveBendAction.h"
#include "editing/nodes/MoveFreeEndAction.h"
#include "editing/offset/EdgeActions.h"
#include "editing/offset/EndtypeActions.h"
#include "editing/offset/MoveInlineAction.h"
#include "editing/resegment/ResegmentAction.h"

#include <initializer_list>
#include <utility>

namespace Editing {
namespace {

struct ActionClass {
    std::unique_ptr<EditActionBase> (*create)(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);
    PaletteIcon icon;
    PaletteText text;
};

template <class Action>
std::unique_ptr<EditActionBase> Create(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
{
    return std::make_unique<Action>(pick, clickPoint);
}

/// The host receives them in the reverse order.
const std::initializer_list<ActionClass> ActionClasses{
    {&Create<MoveBendAction>, PaletteIcon::MoveNode, PaletteText::MoveNode},
    {&Create<MoveFlexibleNodeAction>, PaletteIcon::MoveNode, PaletteText::MoveNode},
    {&Create<MoveFreeEndAction>, PaletteIcon::Stretch, PaletteText::Stretch},
    {&Create<MoveFlexibleEndAction>, PaletteIcon::Stretch, PaletteText::Stretch},
    {&Create<ElevateBendAction>, PaletteIcon::ElevateNode, PaletteText::ElevateNode},
    {&Create<ElevateFreeEndAction>, PaletteIcon::ElevateNode, PaletteText::ElevateNode},
    {&Create<ElevateFlexibleNodeAction>, PaletteIcon::ElevateNode, PaletteText::ElevateNode},
    {&Create<InsertBendAction>, PaletteIcon::InsertNode, PaletteText::InsertNode},
    {&Create<InsertFlexibleNodeAction>, PaletteIcon::InsertNode, PaletteText::InsertNode},
    {&Create<OffsetAction>, PaletteIcon::OffsetEdge, PaletteText::OffsetEdge},
    {&Create<ElevateAction>, PaletteIcon::ElevateEdge, PaletteText::ElevateEdge},
    {&Create<ResegmentAction>, PaletteIcon::MoveConnection, PaletteText::MoveConnection},
    {&Create<MoveInlineAction>, PaletteIcon::MoveInline, PaletteText::MoveInline},
    {&Create<MoveEndtypeAction>, PaletteIcon::MoveTerminal, PaletteText::MoveTerminal},
    {&Create<ElevateEndtypeAction>, PaletteIcon::ElevateTerminal, PaletteText::ElevateTerminal},
};

std::vector<OfferedAction> offeredActions;

}  // namespace

const std::vector<OfferedAction>& TactoPaletteActions()
{
    return offeredActions;
}

bool StoreIfApplicable(std::vector<OfferedAction>& list, bool wholeElement, OfferedAction candidate)
{
    if (!candidate.action || !candidate.action->IsApplicable(wholeElement)) return false;

    list.push_back(std::move(candidate));
    return true;
}

void CreateTactoPaletteActions(const NeigData& pick, const Kelvra::BasicPoint& clickPoint, bool wholeElement)
{
    for (const auto& [create, icon, text] : ActionClasses)
        StoreIfApplicable(offeredActions, wholeElement, {create(pick, clickPoint), icon, text});
}

void ClearTactoPaletteActions()
{
    offeredActions.clear();
}

}  // namespace Editing
