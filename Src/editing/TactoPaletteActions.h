#pragma once

#include "editing/EditActionBase.h"
#include "editing/TactoPaletteItem.h"

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

namespace Editing {

using TactoPaletteActionList = std::vector<std::unique_ptr<EditActionBase>>;

/// The actions of the last pick, which the host's palette items refer to: at most one of each class.
const TactoPaletteActionList& TactoPaletteActions();

/// The first kept action of exactly this class; a subclass does not count.
template <class Action>
EditActionBase* FindTactoPaletteAction()
{
    for (const std::unique_ptr<EditActionBase>& action : TactoPaletteActions()) {
        const EditActionBase& kept = *action;
        if (typeid(kept) == typeid(Action)) return action.get();
    }
    return nullptr;
}

/// How the palette shows the actions of one class.
struct TactoPaletteClass {
    EditActionBase* (*find)();
    PaletteEntry entry;
};

/// In the order in which the candidates are made and their items collected.
std::span<const TactoPaletteClass> GetTactoPaletteClasses();

/// Keeps the action in the list when it applies to its pick; one that does not is dropped.
bool StoreIfApplicable(TactoPaletteActionList& list, bool wholeElement,
                       std::unique_ptr<EditActionBase> action);

/// Asks one action of each class about the pick, and keeps those that apply.
void CreateTactoPaletteActions(const NeigData& pick, const Kelvra::BasicPoint& clickPoint, bool wholeElement);

void ClearTactoPaletteActions();

}  // namespace Editing
