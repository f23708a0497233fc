/*
 * Tracks which windows are shown and runs modal dialogs on the script's actions. ShowWindow
 * appends a window to a list in RunState and announces it to its observers, and the queries read
 * that list from front to back. RunModal offers script actions to the window until its result is
 * set. A close request normally travels from RequestClose through SettleCloseRequest, which asks
 * the observers, to Close, which sets the result and hides the window.
 */
#include "standin/interaction/dialogs/Windows.h"

#include "standin/core/Host.h"
#include "standin/interaction/dialogs/ItemState.h"
#include "standin/script/Script.h"
#include "standin/script/Transcript.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Standin {

namespace {

using Panko::PanelObserver;
using Panko::PanelState;
using Panko::Response;
using Role = PanelState::Role;

/// The actions that would reach past a modal window, to the menus or to an input that waits behind it.
constexpr std::array<std::string_view, 6> ActionsBehindModal{"click", "hover", "back",
                                                             "type",  "enter", "menu"};

// The pointers are weak, so being listed does not keep a window alive. Readers must lock an entry
// and check that it is visible.
struct ShownWindows {
    /// From back to front. It may still list windows that have been hidden or destroyed.
    std::vector<std::weak_ptr<PanelState>> order;
};

// Inserting at the start reverses the stored order: with A, B and C listed and B hidden, the
// result is C, A. The result shares ownership, so a caller can close windows while it loops.
std::vector<Window> GetVisibleWindows()
{
    std::vector<Window> windows;
    for (const auto& shown : RunState<ShownWindows>().order)
        if (Window window = shown.lock(); window && window->visible) windows.insert(windows.begin(), window);
    return windows;
}

// The flag is set before an observer runs, so pages that lead back to this window end the
// recursion, and a second showing is not announced again.
void AnnounceOpening(const Window& window)
{
    if (std::exchange(window->opened, true)) return;

    window->ForEachObserver(
        [](PanelObserver& observer, Panko::Panel& panel) { observer.PanelOpened(panel); });
    // The loop walks a copy, so an observer of a page that changes this window's items cannot
    // invalidate the iteration.
    for (const auto& item : std::vector(window->items))
        if (const Window page = item->page.lock()) AnnounceOpening(page);
}

bool ObserversAllowClosing(const PanelState& window, Response response)
{
    bool allowed = true;
    window.ForEachObserver([&](PanelObserver& observer, Panko::Panel& panel) {
        // After the first refusal the short circuit leaves the remaining observers unasked.
        allowed = allowed && observer.PanelCloseRequested(panel, response);
    });
    return allowed;
}

void Close(const Window& window, Response response)
{
    // The result is set and the window hidden before PanelClosed goes out, so observers already
    // find it in its final state.
    window->result = response;
    HideWindow(*window);
    window->ForEachObserver(
        [](PanelObserver& observer, Panko::Panel& panel) { observer.PanelClosed(panel); });
}

Reply OfferToModal(const Window& window, const ModalWait& wait, Action& action)
{
    // This comes first so that the window can claim a "cancel" or "click" of its own before the
    // general handling below closes it or raises an error.
    if (wait.take && wait.take(action)) return Reply::Taken;
    if (action.GetName() == "cancel") {
        RequestClose(window);
        // The action counts as taken even if an observer refuses; the window then stays open and
        // the wait goes on.
        return Reply::Taken;
    }
    if (std::ranges::find(ActionsBehindModal, action.GetName()) != ActionsBehindModal.end())
        throw ScriptError(DescribeWindow(*window) + " is waiting; use " + wait.expected);
    return Reply::Pass;
}

const StageHooks hooks{{Stage::ProjectClosing, &ClosePopups, /*order*/ -10}};

}  // namespace

Window GetFrontDialog()
{
    const std::vector<Window> windows = GetVisibleWindows();
    const auto front = std::ranges::find(windows, Role::Modal, &PanelState::role);
    return front == windows.end() ? nullptr : *front;
}

std::vector<Window> GetReachableWindows()
{
    if (Window dialog = GetFrontDialog()) return {dialog};

    std::vector<Window> windows = GetVisibleWindows();
    std::erase_if(windows, [](const Window& window) { return !window->takesEvents; });
    return windows;
}

std::string DescribeWindow(const PanelState& window)
{
    if (window.role == Role::Popup) return "the popup";
    return (window.role == Role::Palette ? "the palette \"" : "the dialog \"") + window.title + '"';
}

void ShowWindow(const Window& window)
{
    if (window->visible) return;

    auto& order = RunState<ShownWindows>().order;
    // The window is not yet marked visible, so its entry from an earlier showing is dropped here
    // too. Setting the flag first would keep that entry and list the window twice.
    std::erase_if(order, [](const auto& shown) { return shown.expired() || !shown.lock()->visible; });
    order.push_back(window);
    window->visible = true;
    // An answer left from an earlier showing would make RunModal's wait look finished at once.
    window->result.reset();
    AnnounceOpening(window);
}

// The list entry stays until the next ShowWindow prunes it. A second call finds the window hidden
// already and prints nothing.
void HideWindow(PanelState& window)
{
    // A progress dialog gets its title after it has appeared, so it is recorded when it goes.
    if (std::exchange(window.visible, false) && window.role == Role::Modeless && Host::IsRunning())
        RunState<Transcript>().Print("progress: " + window.title);
}

Response RunModal(const Window& window, const ModalWait& wait)
{
    ClosePopups();
    ShowWindow(window);
    // A request posted while the window was opening is settled now, so the result may already be
    // set when the wait begins.
    SettleCloseRequest(window);
    WaitForUser({.what = DescribeWindow(*window),
                 .expected = wait.expected,
                 .offer = [&](Action& action) { return OfferToModal(window, wait, action); },
                 .isOver = [&] { return window->result.has_value(); }});

    // The wait can end without a result when the script runs out. Observers are asked first, but a
    // refusal is overruled, so the result read below has a value.
    if (!window->result && !RequestClose(window)) Close(window, Response::Cancel);
    return *window->result;
}

void SettleCloseRequest(const Window& window)
{
    // The request is taken out before the observers are asked. A refused one is therefore not
    // asked about again, and one that an observer posts meanwhile is kept.
    const std::optional<Response> request = std::exchange(window->closeRequest, std::nullopt);
    if (request && ObserversAllowClosing(*window, *request)) Close(window, *request);
}

bool RequestClose(const Window& window)
{
    window->closeRequest = Response::Cancel;
    SettleCloseRequest(window);
    return window->result.has_value();
}

void ClosePopups()
{
    for (const Window& window : GetVisibleWindows())
        if (window->role == Role::Popup) RequestClose(window);
}

// Only the frontmost reachable window counts, so a palette in front of a popup gives false. A
// refused request still gives true.
bool CancelFrontDialog()
{
    const std::vector<Window> windows = GetReachableWindows();
    if (windows.empty() || (windows.front()->role != Role::Modal && windows.front()->role != Role::Popup))
        return false;

    RequestClose(windows.front());
    return true;
}

}  // namespace Standin
