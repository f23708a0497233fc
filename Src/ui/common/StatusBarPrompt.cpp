#include "ui/common/StatusBarPrompt.h"

#include "host/core/Resources.h"
#include "host/dialogs/StatusBar.h"

namespace UI {

namespace {

constexpr std::string_view Gap = "     ";

/// The string lists of a mode; 0 for none.
struct ModeLists {
    int prompts = 0;
    int messages = 0;
    int details = 0;
    int messageCount = 0;
};

constexpr ModeLists GetLists(PromptMode mode)
{
    switch (mode) {
    case PromptMode::Routing: return {.prompts = 6022, .messages = 6021, .details = 6023, .messageCount = 11};
    case PromptMode::Editing:
        return {.prompts = 32804, .messages = 32805, .details = 32806, .messageCount = 7};
    case PromptMode::DirectionSelector: return {.prompts = 31652};
    case PromptMode::ConnectionPicker: return {.prompts = 31651};
    }
    return {};
}

}  // namespace

StatusBarPrompt::StatusBarPrompt(PromptMode mode)
{
    const ModeLists lists = GetLists(mode);
    promptList = lists.prompts;
    detailList = lists.details;
    for (int index = 1; index <= lists.messageCount; ++index)
        messages.push_back(RSGetIndString(lists.messages, index));
    if (Panko::FrameWindow* frame = Panko::GetMainFrameWindow()) statusBar = &frame->GetStatusBar();
}

void StatusBarPrompt::SetPrompt(StatusPrompt text)
{
    prompt = RSGetIndString(promptList, text.index);
    dirty = true;
}

void StatusBarPrompt::SetDetail(StatusDetail text)
{
    detail = RSGetIndString(detailList, text.index);
    dirty = true;
}

void StatusBarPrompt::ShowMessage(StatusMessage message, std::string_view extra)
{
    currentMessage = message;
    if (!statusBar) return;

    std::string line = prompt;
    line.append(Gap).append(message.index == 0 ? detail : messages.at(message.index - 1)).append(extra);
    statusBar->SetTemporaryText(line);
}

void StatusBarPrompt::UpdateMessage(StatusMessage message, std::optional<std::string_view> extra)
{
    if (dirty || extra || !IsMessageShown(message)) ShowMessage(message, extra.value_or(""));
    dirty = false;
}

void StatusBarPrompt::ClearStatusText()
{
    if (statusBar) statusBar->RemoveTemporaryText();
}

}  // namespace UI
