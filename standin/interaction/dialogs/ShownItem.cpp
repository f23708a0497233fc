/*
 * Turns the item tree of a window into a flat list and finds in it the one item that a script's
 * word means. ListItems walks the layout and records each item's window, tab and names;
 * RequireItem gathers those lists from the reachable windows, keeps the wanted kinds, narrows them
 * to a panel if the word names one, and takes the best-ranked match. What blocks an item is worked
 * out by GetObstacle, which serves the ranking, the error text and the list of usable items alike.
 */
#include "standin/interaction/dialogs/ShownItem.h"

#include "standin/core/ScriptError.h"
#include "standin/interaction/dialogs/Names.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace Standin {

namespace {

using Panko::ItemKind;
using Panko::ItemState;

std::vector<std::string> CollectNames(const ItemState& item)
{
    std::vector<std::string> names{item.caption};
    // Number 0 is left out, or each label whose labelledItem is 0 would lend such an item its
    // caption.
    if (const auto panel = item.panel.lock(); panel && item.number != 0)
        for (const auto& label : panel->items)
            if (label->labelledItem == item.number) names.push_back(label->caption);
    names.push_back(item.askTooltip ? item.askTooltip() : item.tooltip);
    // Empty and all-blank texts go, so the first name left is one that can be shown as the label.
    std::erase_if(names, [](const std::string& name) { return name.find_first_not_of(' ') == name.npos; });
    return names;
}

void AppendItems(const Panko::PanelState& panel, const ShownItem& place, std::vector<ShownItem>& items)
{
    for (const auto& item : panel.items) {
        if (item->kind == ItemKind::Attributes) {
            for (const auto& listed : item->rows)
                if (const auto row = listed.lock())
                    items.push_back({row, place.window, place.tab, CollectNames(*row)});
            continue;
        }
        // A tab without a caption is not listed itself, but the items on its page still are, with
        // that tab as their place.
        if (item->kind != ItemKind::Tab || !item->caption.empty())
            items.push_back({item, place.window, place.tab, CollectNames(*item)});
        if (const auto page = item->page.lock())
            AppendItems(*page, {.window = place.window, .tab = item}, items);
    }
}

/// Narrows the items to one roll-down panel when the word starts with "PANEL/", and answers the rest of it.
std::string_view NarrowToPanel(std::vector<ShownItem>& items, std::string_view word)
{
    const std::size_t slash = word.find('/');
    if (slash == word.npos) return word;

    const auto isElsewhere = [panel = word.substr(0, slash)](const ShownItem& shown) {
        return !shown.tab || MatchName(shown.tab->caption, panel) == Match::None;
    };
    // If no listed item lies in a panel of that name, the slash belongs to the item's own name and
    // the word stays whole. Otherwise only the first slash splits: "A/B/C" looks for "B/C" in
    // panel "A".
    if (std::ranges::all_of(items, isElsewhere)) return word;
    std::erase_if(items, isElsewhere);
    return word.substr(slash + 1);
}

Match MatchItem(const ShownItem& shown, std::string_view word)
{
    // A word that reads as a number is compared with item numbers alone, so "12" does not find an
    // item captioned "12". Number 0 never matches.
    if (const auto number = ParseOrdinal(word))
        return *number != 0 && *number == shown->number ? Match::Whole : Match::None;

    Match best = Match::None;
    for (const std::string& name : shown.names) best = std::max(best, MatchName(name, word));
    return best;
}

std::string ListUsable(const std::vector<ShownItem>& items)
{
    std::string list;
    for (const ShownItem& shown : items)
        if (shown.GetObstacle().empty()) list += (list.empty() ? "" : ", ") + shown.Describe();
    return list.empty() ? "nothing here" : list;
}

}  // namespace

std::string ShownItem::Describe() const
{
    if (item->number == 0) return '"' + GetLabel() + '"';
    return fmt::format("item {}{}", item->number, names.empty() ? "" : " \"" + GetLabel() + '"');
}

bool ShownItem::IsHidden() const
{
    // An item tied to a list counts as hidden while that list has no chosen row, which is selected
    // == 0.
    const auto list = item->editedList.lock();
    return !item->visible || (list && list->selected == 0) || (tab && !tab->checked);
}

std::string ShownItem::GetObstacle() const
{
    // This comes before the IsHidden test, which is also true for a closed panel but would lose
    // the hint on how to open it.
    if (tab && !tab->checked) return "lies in a closed panel; press \"" + tab->caption + "\" to open it";
    if (IsHidden()) return item->editedList.expired() ? "is hidden" : "is hidden until a row is chosen";
    return item->enabled && item->editable ? "" : "is disabled";
}

std::vector<ShownItem> ListItems(const Window& window)
{
    std::vector<ShownItem> items;
    AppendItems(*window, {.window = window}, items);
    return items;
}

ShownItem RequireItem(std::string_view word, std::initializer_list<ItemKind> kinds, std::string_view verb)
{
    const std::vector<Window> windows = GetReachableWindows();
    if (windows.empty())
        throw ScriptError(
            fmt::format("no dialog or palette is open to {} \"{}\" in; open one with menu", verb, word));

    std::vector<ShownItem> items;
    // Kinds are sorted out before matching, so a namesake of another kind can neither win nor make
    // a panel prefix count.
    for (const Window& window : windows)
        for (ShownItem& shown : ListItems(window))
            if (std::ranges::find(kinds, shown->kind) != kinds.end()) items.push_back(std::move(shown));
    const std::string_view name = NarrowToPanel(items, word);

    const auto rank = [name](const ShownItem& shown) {
        // Without the first test, an item outside tabs would pass as being in front whenever the
        // window has no front tab, since both pointers are null.
        const bool inFrontTab = shown.tab && shown.tab == shown.window->frontTab.lock();
        // Tuples compare from the left: the better name match wins, then the front tab, then an
        // item that takes input. On a full tie max_element keeps the earliest one. A blocked item
        // is thus chosen only when no equal match is free, and then its obstacle is reported
        // below.
        return std::tuple(MatchItem(shown, name), inFrontTab, shown.GetObstacle().empty());
    };
    const auto best = std::ranges::max_element(items, {}, rank);
    if (best == items.end() || MatchItem(*best, name) == Match::None)
        throw ScriptError(fmt::format("{} has no item \"{}\" to {}; {} takes {}",
                                      DescribeWindow(*windows.front()), word, verb, verb, ListUsable(items)));
    if (const std::string obstacle = best->GetObstacle(); !obstacle.empty())
        throw ScriptError(
            fmt::format("{} {}; {} takes {}", best->Describe(), obstacle, verb, ListUsable(items)));
    return *best;
}

}  // namespace Standin
