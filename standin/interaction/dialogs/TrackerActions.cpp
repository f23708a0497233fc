/*
 * Lets a script read and fill the fields of the tracker that is currently active. GetFields
 * supplies the refreshed, visible fields to the type action, to ChooseInTracker and to
 * ShowTracker. Typed values go straight to a field's property, whereas a menu command takes a
 * detour: PickFromMenu leaves the wanted text in the shared MenuChoice, clicks the field's icon,
 * and ShowContextMenu, once called with the menu's commands, records there what it offered and
 * whether it found a match. The choice therefore has to be set before the click and collected
 * right after it.
 */
#include "standin/interaction/dialogs/TrackerActions.h"

#include "host/dialogs/Commands.h"
#include "host/dialogs/NumberFormat.h"
#include "host/dialogs/Tracker.h"
#include "standin/core/Host.h"
#include "standin/interaction/dialogs/ActiveTracker.h"
#include "standin/interaction/dialogs/Names.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>

#include <utility>

namespace Standin {

namespace {

using Trakka::DoubleTrackerItemBase;
using Trakka::StringTrackerItem;
using Trakka::TrackerItemBase;

constexpr int ColumnsWidth = 200;

/// What the script wants of the context menu that its click opens, and what that menu held.
struct MenuChoice {
    std::string wanted;
    std::vector<std::string> offered;
    bool found = false;
};

/// The fields that the user sees, brought up to date as before drawing.
std::vector<TrackerItemBase*> GetFields()
{
    const ActiveTracker* active = ActiveTracker::Current();
    if (!active || !active->GetTracker()) return {};

    // Synchronize may change an item, so the refresh precedes the visibility test. The filter then
    // works on a copy and leaves the tracker's own list as it is.
    active->GetTracker()->Refresh();
    std::vector<TrackerItemBase*> fields = active->GetTracker()->GetItems();
    std::erase_if(fields, [](const TrackerItemBase* field) { return !field->IsVisible(); });
    return fields;
}

TrackerItemBase& RequireField(const std::string& word)
{
    const std::vector<TrackerItemBase*> fields = GetFields();
    if (fields.empty()) throw ScriptError("no tracker is shown; type works while an input with one waits");

    std::vector<std::string> labels;
    for (const TrackerItemBase* field : fields) labels.push_back(field->GetText());
    std::optional<std::size_t> position = FindName(labels, word);
    // "Length" is accepted for the distance field, but only when no field goes by that name
    // itself.
    if (!position && IsSameName(word, "Length")) position = FindName(labels, "Distance");
    if (!position)
        throw ScriptError(
            fmt::format("the tracker has no field \"{}\"; type takes {}", word, ListAlternatives(labels)));
    return *fields[*position];
}

void PickFromMenu(StringTrackerItem& field, const std::string& command)
{
    // Callers must have checked that the field has an extra icon, as value() throws without one.
    const Trakka::ExtraIcon icon = field.GetExtraIcon().value();
    // The point tested is the middle of an icon at the right edge of the columns: an icon 16 wide
    // and 20 high gives (192, 10). No active area there means that the menu cannot be opened.
    if (!field.GetActiveRectFromPoint({ColumnsWidth - icon.width / 2, icon.height / 2}, ColumnsWidth))
        throw ScriptError(fmt::format("the menu of the tracker field \"{}\" is disabled", field.GetText()));

    RunState<MenuChoice>() = {.wanted = command};
    field.ExtraIconClicked();
    // Swapping in an empty choice keeps this request and its offered commands from leaking into
    // the next menu. If the click opens no menu, found stays false and the error below is thrown.
    const MenuChoice choice = std::exchange(RunState<MenuChoice>(), {});
    if (!choice.found)
        throw ScriptError(fmt::format("the tracker's menu has no command \"{}\"; it offers {}", command,
                                      ListAlternatives(choice.offered)));
}

void Type(Action& action)
{
    TrackerItemBase& field = RequireField(action.Word());
    auto* number = dynamic_cast<DoubleTrackerItemBase*>(&field);
    auto* text = dynamic_cast<StringTrackerItem*>(&field);
    ClosePopups();

    // The order of the cases matters. A field with a menu and no typing goes first and is not
    // tested with IsEnabled, since PickFromMenu checks the icon instead. The others need to be
    // enabled and to have a property, or they end in the error.
    if (text && text->GetExtraIcon() && !text->TakesTyping())
        PickFromMenu(*text, action.Rest());
    else if (field.IsEnabled() && text && text->TakesTyping() && text->GetProperty())
        text->GetProperty()->SetValue(action.Rest(), Trakka::ChangeKind::Typed);
    else if (field.IsEnabled() && number && number->GetProperty())
        number->GetProperty()->SetValue(action.Number(), Trakka::ChangeKind::Typed);
    else
        throw ScriptError(fmt::format("the tracker field \"{}\" is disabled; show lists those that are not",
                                      field.GetText()));
}

std::string FormatValue(const TrackerItemBase& field)
{
    // A text field without a property falls through to the number case, where the cast fails and
    // the value comes out empty.
    if (const auto* text = dynamic_cast<const StringTrackerItem*>(&field); text && text->GetProperty())
        return text->GetProperty()->GetValue();

    const auto* number = dynamic_cast<const DoubleTrackerItemBase*>(&field);
    if (!number || !number->GetProperty()) return {};
    const bool isAngle = dynamic_cast<const Trakka::AngleTrackerItem*>(&field) != nullptr;
    return PankoDoubleToString(number->GetProperty()->GetValue(),
                               isAngle ? Panko::NumberFormat::Angle : Panko::NumberFormat::Length);
}

const Actions actions{{"type", "FIELD VALUE...", &Type, When::AlsoWhileWaiting}};

}  // namespace

bool ChooseInTracker(const std::string& field, const std::string& command)
{
    // A missing field only gives false, but a field that is found can still throw from
    // PickFromMenu, when its menu is disabled or lacks the command.
    for (TrackerItemBase* item : GetFields()) {
        auto* text = dynamic_cast<StringTrackerItem*>(item);
        if (text && text->GetExtraIcon() && IsSameName(text->GetText(), field)) {
            PickFromMenu(*text, command);
            return true;
        }
    }
    return false;
}

void ShowTracker()
{
    auto& transcript = RunState<Transcript>();
    int number = 0;
    for (const TrackerItemBase* field : GetFields()) {
        // The heading waits for the first field, so nothing is printed when there are none.
        if (number == 0) transcript.Print("fields of the tracker:");
        transcript.Print(fmt::format("{:>4}  {:<36}  {:<18}  {}{}", ++number, field->GetText(),
                                     FormatValue(*field), field->IsEnabled() ? "enabled" : "disabled",
                                     field->IsInInput() ? ", in input" : ""));
    }
}

}  // namespace Standin

std::optional<Panko::Command> Panko::ShowContextMenu(const CommandTable& commands)
{
    auto& choice = Standin::RunState<Standin::MenuChoice>();
    // Texts are collected in the table's own order, so a position among them also leads to the
    // matching command: position 2 is the third entry, whose key is returned.
    for (const auto& [id, descriptor] : commands) choice.offered.push_back(descriptor.text);

    const std::optional<std::size_t> position = Standin::FindName(choice.offered, choice.wanted);
    choice.found = position.has_value();
    if (!position) return std::nullopt;
    return std::next(commands.begin(), static_cast<std::ptrdiff_t>(*position))->first;
}
