#include "standin/core/Numbers.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/dialogs/Names.h"
#include "standin/interaction/dialogs/ShownItem.h"
#include "standin/interaction/dialogs/TrackerActions.h"
#include "standin/script/Action.h"

#include <fmt/format.h>

#include <algorithm>

// The actions by which a script works the items of dialogs and palettes.
namespace Standin {

namespace {

using Panko::Entry;
using Panko::ItemKind;
using Panko::ItemState;
using Panko::UserEvent;

/// Finds the item, and closes a popup in front of it as the user's click would.
ShownItem Reach(std::string_view word, std::initializer_list<ItemKind> kinds, std::string_view verb)
{
    ShownItem shown = RequireItem(word, kinds, verb);
    if (shown.window->role != Panko::PanelState::Role::Popup) ClosePopups();
    return shown;
}

void Tell(const ShownItem& shown, UserEvent event = {})
{
    shown.window->focus = shown.item;
    Module::Get().Call([&] {
        shown->Notify(event);
        SettleCloseRequest(shown.window);
    });
}

void PressItem(const ShownItem& shown)
{
    switch (shown->kind) {
    case ItemKind::Check: shown->checked = !shown->checked; break;
    case ItemKind::Radio:
    case ItemKind::RadioMenu: shown->SelectInGroup(); break;
    case ItemKind::Tab:
        shown->checked = true;
        shown.window->frontTab = shown.item;
        break;
    default: break;
    }
    Tell(shown);
}

std::vector<std::string> GetEntryTexts(const ItemState& item)
{
    std::vector<std::string> texts;
    for (const Entry& entry : item.entries) texts.push_back(entry.texts.front());
    return texts;
}

template <class Predicate>
std::optional<std::size_t> FindEntryIf(const ItemState& item, Predicate predicate)
{
    const auto found = std::ranges::find_if(item.entries, predicate);
    return found == item.entries.end() ? std::nullopt
                                       : std::optional<std::size_t>(found - item.entries.begin());
}

std::optional<std::size_t> FindEntry(const ItemState& item, const std::string& word)
{
    if (const auto index = ParseOrdinal(word); index && item.kind == ItemKind::Layers)
        return FindEntryIf(item, [&](const Entry& entry) { return entry.value == *index; });
    if (const auto found = FindName(GetEntryTexts(item), word)) return found;

    const std::optional<double> number = ParseNumber(word);
    return FindEntryIf(item, [&](const Entry& entry) {
        return std::ranges::any_of(entry.texts, [&](const std::string& text) {
            return IsSameName(text, word) || (number && ParseNumber(text) == number);
        });
    });
}

void ChooseEntry(const ShownItem& shown, const std::string& word)
{
    const std::optional<std::size_t> position = FindEntry(*shown.item, word);
    if (!position)
        throw ScriptError(fmt::format("{} has no entry \"{}\"; it offers {}", shown.Describe(), word,
                                      ListAlternatives(GetEntryTexts(*shown.item))));

    const Entry& entry = shown->entries[*position];
    if (!entry.enabled)
        throw ScriptError(fmt::format("the entry \"{}\" of {} is disabled; show lists those that are not",
                                      entry.texts.front(), shown.Describe()));

    shown->selected = static_cast<int>(*position) + 1;
    if (shown->kind == ItemKind::Layers) shown->layerIndex = entry.value;
    if (shown->kind == ItemKind::RadioMenu) shown->SelectInGroup();
    Tell(shown);
}

void EnterNumber(const ShownItem& shown, const std::string& word)
{
    const std::optional<double> value = ParseNumber(word);
    if (!value)
        throw ScriptError(fmt::format("{} takes a finite number, not \"{}\"", shown.Describe(), word));
    if (*value < shown->minimum)
        throw ScriptError(fmt::format("{} takes no less than {}", shown.Describe(), shown->minimum));
    if (*value > shown->maximum)
        throw ScriptError(fmt::format("{} takes no more than {}", shown.Describe(), shown->maximum));

    shown->value = *value;
    Tell(shown);
}

void EnterText(const ShownItem& shown, const std::string& text)
{
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    if (static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter)) > shown->characterLimit)
        throw ScriptError(
            fmt::format("{} takes at most {} characters", shown.Describe(), shown->characterLimit));

    shown->text = text;
    Tell(shown);
}

void EnterCheck(const ShownItem& shown, const std::string& word)
{
    const auto isAnyOf = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::any_of(names, [&](std::string_view name) { return IsSameName(name, word); });
    };
    const bool wanted = isAnyOf({"1", "on", "true", "yes", "checked"});
    if (!wanted && !isAnyOf({"0", "off", "false", "no", "unchecked"}))
        throw ScriptError(fmt::format("{} takes on or off, not \"{}\"", shown.Describe(), word));
    if (wanted != shown->checked) PressItem(shown);
}

void Press(Action& action)
{
    using enum ItemKind;
    PressItem(Reach(action.Rest(), {Button, Check, Radio, RadioMenu, Tab}, "press"));
}

void Answer(Action& action)
{
    if (!GetFrontDialog()) action.Fail("no alert is waiting; one with a single button needs no answer");
    PressItem(Reach(action.Rest(), {ItemKind::Button}, "answer"));
}

void Set(Action& action)
{
    using enum ItemKind;
    const std::string name = action.Word();
    const std::string value = action.Rest();
    const ShownItem shown = Reach(name, {Number, Edit, Check, PopUp, Menu, Layers, List, RadioMenu}, "set");
    switch (shown->kind) {
    case Number: return EnterNumber(shown, value);
    case Edit: return EnterText(shown, value);
    case Check: return EnterCheck(shown, value);
    default: return ChooseEntry(shown, value);
    }
}

void Choose(Action& action)
{
    using enum ItemKind;
    const std::string name = action.Word();
    const std::string entry = action.Rest();
    if (!GetFrontDialog() && ChooseInTracker(name, entry)) return;
    ChooseEntry(Reach(name, {PopUp, Menu, Layers, List, RadioMenu}, "choose"), entry);
}

void DoubleClick(Action& action)
{
    const ShownItem list = Reach(action.Word(), {ItemKind::List}, "doubleclick");
    ChooseEntry(list, action.Rest());
    Tell(list, {UserEvent::Type::DoubleClicked, list->selected});
}

void WorkHeader(Action& action)
{
    const ShownItem list = Reach(action.Word(), {ItemKind::List}, "header");
    std::vector<std::string> headings;
    for (const Panko::Column& column : list->columns) headings.push_back(column.header.text);
    const std::optional<std::size_t> position = FindName(headings, action.Word());
    if (!position) action.Fail("the columns are " + ListAlternatives(headings));

    Panko::Column& column = list->columns[*position];
    const int number = static_cast<int>(*position) + 1;
    if (!action.HasMore()) {
        if (!column.header.pushable) action.Fail("this column's header cannot be clicked");
        return Tell(list, {UserEvent::Type::HeaderClicked, number});
    }
    if (!column.header.resizable) action.Fail("this column cannot be resized");
    column.width = std::max(action.Integer(), column.header.minimumWidth);
    Tell(list, {UserEvent::Type::HeaderResized, number});
}

const Actions actions{
    {"press", "ITEM...", &Press, When::AlsoWhileWaiting},
    {"answer", "BUTTON...", &Answer, When::AlsoWhileWaiting},
    {"set", "ITEM VALUE...", &Set, When::AlsoWhileWaiting},
    {"choose", "ITEM ENTRY...", &Choose, When::AlsoWhileWaiting},
    {"doubleclick", "LIST ROW...", &DoubleClick, When::AlsoWhileWaiting},
    {"header", "LIST COLUMN [WIDTH]", &WorkHeader, When::AlsoWhileWaiting},
};

}  // namespace

}  // namespace Standin
