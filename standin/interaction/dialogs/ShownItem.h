#pragma once

#include "standin/interaction/dialogs/ItemState.h"
#include "standin/interaction/dialogs/Windows.h"

#include <initializer_list>
#include <string_view>

namespace Standin {

/// An item as the user meets it: in a window, perhaps on a tab page, and under its names.
struct ShownItem {
    std::shared_ptr<Panko::ItemState> item;
    Window window;
    /// The tab control whose page holds the item, if any.
    std::shared_ptr<Panko::ItemState> tab;
    /// Its caption, the texts that label it and its tooltip, as far as it has them.
    std::vector<std::string> names;

    Panko::ItemState* operator->() const { return item.get(); }

    std::string GetLabel() const { return names.empty() ? "" : names.front(); }
    /// For messages: `item 7 "Width"`.
    std::string Describe() const;
    bool IsHidden() const;
    /// Why it takes no input at the moment; empty when it does.
    std::string GetObstacle() const;
};

/// In layout order, with the items of each tab page after its tab and the rows of an attribute list in its
/// place.
std::vector<ShownItem> ListItems(const Window& window);

/// The item of one of these kinds that the word names in the reachable windows: by its number or a name,
/// after "PANEL/" if it is to be one of a certain roll-down panel. Throws ScriptError unless there is one and
/// it takes input. `verb` is the action, for the message.
ShownItem RequireItem(std::string_view word, std::initializer_list<Panko::ItemKind> kinds,
                      std::string_view verb);

}  // namespace Standin
