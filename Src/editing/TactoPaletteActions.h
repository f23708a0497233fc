#pragma once

#include "editing/EditActionBase.h"
#include "editing/TactoPaletteItem.h"

#include <memory>
#include <vector>

namespace Editing {

/// An action that applies to a pick, and how the palette shows it.
struct OfferedAction {
    std::unique_ptr<EditActionBase> action;
    PaletteIcon icon;
    PaletteText text;
};

/// The actions of the last pick, which the host's palette items refer to.
const std::vector<OfferedAction>& TactoPaletteActions();

/// Keeps the candidate in the list when it applies to its pick; one that does not is dropped.
bool StoreIfApplicable(std::vector<OfferedAction>& list, bool wholeElement, OfferedAction candidate);

/// Asks one action of each class about the pick, and keeps those that apply.
void CreateTactoPaletteActions(const NeigData& pick, const Kelvra::BasicPoint& clickPoint, bool wholeElement);

void ClearTactoPaletteActions();

}  // namespace Editing
