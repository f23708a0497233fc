/*
 * Carries out the script actions that show, close or resize whole windows. Show prints every
 * reachable window item by item, using the flat list from ListItems, and adds the palette and
 * tracker output when no dialog is in front. Close and grow act on the first reachable window,
 * obtained through RequireFrontWindow.
 */
#include "standin/core/Host.h"
#include "standin/interaction/TactoPalette.h"
#include "standin/interaction/dialogs/ShownItem.h"
#include "standin/interaction/dialogs/TrackerActions.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

// The actions that concern a whole dialog or palette.
namespace Standin {

namespace {

using Panko::ItemKind;
using Panko::ItemState;

constexpr int LargestGrowth = 10000;

std::string JoinColumns(const Panko::Entry& entry)
{
    return fmt::format("{}", fmt::join(entry.texts, " | "));
}

std::string FormatValue(const ItemState& item)
{
    using enum ItemKind;
    switch (item.kind) {
    case Check:
    case Radio:
    case RadioMenu: return item.checked ? "on" : "off";
    case Tab: return item.checked ? "open" : "closed";
    case Number: return PankoDoubleToString(item.value, item.format);
    case Progress: return fmt::format("{}%", item.value);
    case Edit: return item.text;
    case Icon: return item.imageId == 0 ? "" : fmt::format("image {}", item.imageId);
    // The remaining kinds show their chosen entry. Selections count from 1 while entries are
    // indexed from 0, so selection 3 reads entries[2]; a selection without an entry shows nothing.
    default: return item.HasEntry(item.selected) ? JoinColumns(item.entries[item.selected - 1]) : "";
    }
}

std::string FormatHeader(const ItemState& list)
{
    std::vector<std::string> headings;
    for (const Panko::Column& column : list.columns) {
        headings.push_back(column.header.text);
        // The sort arrow is appended to its own heading, as in "Name ^ | Size".
        if (column.arrow != Panko::ArrowType::None)
            headings.back() += column.arrow == Panko::ArrowType::Ascending ? " ^" : " v";
    }
    return fmt::format("{}", fmt::join(headings, " | "));
}

void ShowItem(const ShownItem& shown, Transcript& transcript)
{
    std::string label = shown.GetLabel();
    // Line breaks in a caption would tear the table row apart.
    std::ranges::replace_if(
        label, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // Hidden items have an obstacle too, so that test must come first or they would be printed as
    // disabled. Items in a closed panel count as hidden here.
    const char* state = shown.IsHidden() ? "hidden" : shown.GetObstacle().empty() ? "enabled" : "disabled";
    transcript.Print(fmt::format("{:>4}  {:<36}  {:<18}  {}",
                                 shown->number == 0 ? "" : std::to_string(shown->number), label,
                                 FormatValue(*shown.item), state));

    if (shown->columns.size() > 1) transcript.Print("            " + FormatHeader(*shown.item));
    // Rows count from 1 and the loop ends at the first number without an entry.
    for (int row = 1; shown->HasEntry(row); ++row) {
        const Panko::Entry& entry = shown->entries[row - 1];
        transcript.Print(fmt::format("      {} ({}) {}{}{}", row == shown->selected ? '*' : '-',
                                     shown->kind == ItemKind::Layers ? entry.value : row, JoinColumns(entry),
                                     entry.style == Panko::FontStyle::Marked ? " (marked)" : "",
                                     entry.enabled ? "" : " (disabled)"));
    }
}

void Show(Action&)
{
    auto& transcript = RunState<Transcript>();
    const std::vector<Window> windows = GetReachableWindows();
    // The palette is printed by this very call, hence before the other windows, and its result
    // decides whether the message about nothing being open is needed.
    const bool tactoPalette = !GetFrontDialog() && ShowTactoPalette(transcript);
    if (windows.empty() && !tactoPalette) transcript.Print("no dialog or palette is open");
    for (const Window& window : windows) {
        transcript.Print("items of " + DescribeWindow(*window) + ":");
        for (const ShownItem& shown : ListItems(window))
            if (shown->kind != ItemKind::Separator) ShowItem(shown, transcript);
    }
    if (!GetFrontDialog()) ShowTracker();
}

Window RequireFrontWindow(const Action& action)
{
    const std::vector<Window> windows = GetReachableWindows();
    // front() needs a filled list, so this relies on Fail not returning.
    if (windows.empty()) action.Fail("no dialog or palette is open");
    return windows.front();
}

void Close(Action& action)
{
    const Window window = RequireFrontWindow(action);
    // A close request can be turned down, and the transcript then says so.
    if (!RequestClose(window)) RunState<Transcript>().Print(DescribeWindow(*window) + " stays open");
}

void Grow(Action& action)
{
    const Window window = RequireFrontWindow(action);
    if (!window->resizable) action.Fail(DescribeWindow(*window) + " cannot be resized");

    Panko::Rect& frame = window->frame;
    // The lower bound keeps the frame from shrinking below its minimum: at width 300 with a
    // minimum of 200, a DX of -500 becomes -100. DX is read before DY, as the words are taken in
    // order.
    const int dh = std::clamp(action.Integer(), window->minimumWidth - frame.width, LargestGrowth);
    const int dv = std::clamp(action.Integer(), window->minimumHeight - frame.height, LargestGrowth);
    frame.width += dh;
    frame.height += dv;
    // The frame already has its new size when observers are called. They receive the clamped
    // changes, and each gets the resize and its end in turn, as if one drag had been finished.
    window->ForEachObserver([&](Panko::PanelObserver& observer, Panko::Panel& panel) {
        observer.PanelResized(panel, dh, dv);
        observer.PanelResizeExited(panel, dh, dv);
    });
}

const Actions actions{
    {"show", "", &Show, When::AlsoWhileWaiting},
    {"close", "", &Close, When::AlsoWhileWaiting},
    {"grow", "DX DY", &Grow, When::AlsoWhileWaiting},
};

}  // namespace

}  // namespace Standin
