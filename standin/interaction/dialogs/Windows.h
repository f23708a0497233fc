#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Panko {
struct PanelState;
enum class Response;
}  // namespace Panko

namespace Standin {

class Action;

using Window = std::shared_ptr<Panko::PanelState>;

/// The innermost modal dialog or alert, or null.
Window GetFrontDialog();
/// The windows that take the user's input, front first: the front dialog alone, or else every other one.
std::vector<Window> GetReachableWindows();
/// For messages: `the dialog "MEP Preferences"`.
std::string DescribeWindow(const Panko::PanelState& window);

void ShowWindow(const Window& window);
void HideWindow(Panko::PanelState& window);

/// What the script is told, and may do, while a modal window waits.
struct ModalWait {
    std::string expected;
    /// Sees each action first and answers whether it has dealt with it. May be empty.
    std::function<bool(Action&)> take;
};

/// Reads on in the script until the window closes. A script that fails or ends cancels it.
Panko::Response RunModal(const Window& window, const ModalWait& wait);

/// Asks the window's observers about a posted close request, and closes it unless one refuses.
void SettleCloseRequest(const Window& window);
/// The user's click on the close box. False when the window stays open.
bool RequestClose(const Window& window);

/// Closes what a click elsewhere would close.
void ClosePopups();
/// Escape for the front alert, dialog or popup. False when none is open, so that the key goes to the input.
bool CancelFrontDialog();

}  // namespace Standin
