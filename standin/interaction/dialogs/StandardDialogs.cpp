/*
 * Answers the host's alert and save-file calls by building a modal window in memory and running it
 * until something sets its close request. Buttons act through their notify callbacks, which store
 * the response in the window; the callers read the outcome from local variables once RunModal
 * returns.
 */
#include "host/dialogs/StandardDialogs.h"

#include "standin/core/Host.h"
#include "standin/interaction/dialogs/ItemState.h"
#include "standin/interaction/dialogs/Names.h"
#include "standin/interaction/dialogs/Windows.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

namespace {

using namespace Panko;

Standin::Window MakeModalWindow(const std::string& title)
{
    auto window = std::make_shared<PanelState>();
    window->role = PanelState::Role::Modal;
    window->title = title;
    return window;
}

ItemState& AddItem(PanelState& window, ItemKind kind, const std::string& caption)
{
    // Numbers follow the order of adding, starting at 1.
    ItemState& item = *window.AddItem(kind, static_cast<int>(window.items.size()) + 1, {});
    item.caption = caption;
    return item;
}

void AddClosingButton(PanelState& window, const std::string& caption, Response response)
{
    // The callback is stored inside the window it refers to, so it holds a plain reference; a
    // shared pointer would keep the window alive through itself.
    AddItem(window, ItemKind::Button, caption).notify = [&window, response](UserEvent) {
        window.closeRequest = response;
    };
}

}  // namespace

int PankoAlert(AlertKind, const VM::UniString& heading, const VM::UniString& message,
               const VM::Array<VM::UniString>& buttons)
{
    auto& transcript = Standin::RunState<Standin::Transcript>();
    transcript.Alert(heading, message);
    // With one button or none there is nothing to choose, so no window is run and the answer is 1.
    if (buttons.size() <= 1) return 1;

    const Standin::Window window = MakeModalWindow(heading);
    // Closing without pressing a button counts as the last one: with three buttons the result is
    // 3.
    int pressed = static_cast<int>(buttons.size());
    for (const std::string& text : buttons) {
        // Buttons are added before the message text so that their item numbers equal their 1-based
        // positions, which is what the caller gets back.
        ItemState& button = AddItem(*window, ItemKind::Button, text);
        button.notify = [&, position = button.number](UserEvent) {
            pressed = position;
            window->closeRequest = Response::Accept;
        };
    }
    AddItem(*window, ItemKind::Text, message);

    Standin::RunModal(window, {.expected = "answer " + Standin::ListAlternatives(buttons)});
    transcript.Print("answer: " + buttons[pressed - 1]);
    return pressed;
}

std::optional<std::filesystem::path> PankoGetSaveFile(const VM::UniString& title, const FileType& type)
{
    const Standin::Window window = MakeModalWindow(title);
    AddClosingButton(*window, "Save", Response::Accept);
    AddClosingButton(*window, "Cancel", Response::Cancel);
    ItemState& name = AddItem(*window, ItemKind::Edit, "File name:");
    AddItem(*window, ItemKind::Text, type.text + " (*." + type.extension + ")");

    const auto takeFileName = [&](Standin::Action& action) {
        if (action.GetName() != "answer" && action.GetName() != "save") return false;

        // Rest uses up the words, so they are rewound before the action is either declined or
        // handled. "answer Cancel" is declined here and left to the button, while "save Cancel"
        // takes "Cancel" as the file name.
        const std::string word = action.Rest();
        const bool isButton = action.GetName() == "answer" &&
                              (Standin::IsSameName(word, "Save") || Standin::IsSameName(word, "Cancel"));
        action.Rewind();
        if (isButton) return false;

        name.text = word;
        window->closeRequest = Response::Accept;
        Standin::SettleCloseRequest(window);
        return true;
    };

    Standin::RunState<Standin::Transcript>().Print("dialog: " + title);
    const Response response = Standin::RunModal(window, {"answer FILE or cancel", takeFileName});
    // Accepting with an empty name gives the same result as cancelling.
    if (response != Response::Accept || name.text.empty()) return std::nullopt;
    return name.text;
}
