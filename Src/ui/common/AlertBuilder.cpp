/*
 * Builds an alert step by step and turns the pressed position back into a button id. Button ids
 * and texts sit in two parallel vectors that grow together, and each setter returns the builder so
 * that calls can be chained up to the one that shows the alert. Two ready-made warnings at the end
 * use the same chain.
 */
#include "ui/common/AlertBuilder.h"

#include "host/HostApi.h"
#include "host/services/HostServices.h"

#include <algorithm>
#include <utility>

namespace UI {

namespace {

constexpr int ButtonList = 32700;
constexpr int TitleList = 32702;
constexpr int LibraryAlertList = 6020;

enum class LibraryAlertText { PartsMissing = 3, ShowLibraryManager = 6 };

}  // namespace

std::string GetButtonText(AlertButton button)
{
    // The enum value is the index in the list, so the two must stay in step.
    return RSGetIndString(ButtonList, button);
}

AlertBuilder::AlertBuilder(AlertButtons set)
{
    switch (set) {
    case AlertButtons::OK: AddButton(AlertButton::OK); break;
    case AlertButtons::OKCancel: AddButton(AlertButton::OK).AddButton(AlertButton::Cancel); break;
    case AlertButtons::YesNo: AddButton(AlertButton::Yes).AddButton(AlertButton::No); break;
    case AlertButtons::ContinueCancel: AddButton(AlertButton::Continue).AddButton(AlertButton::Cancel); break;
    }
}

AlertBuilder& AlertBuilder::AddButton(AlertButton button)
{
    // Both vectors must grow together, since a button's place in one is used to find it in the
    // other.
    buttonIds.push_back(button);
    buttonTexts.push_back(GetButtonText(button));
    return *this;
}

AlertBuilder& AlertBuilder::SetButtonText(AlertButton button, std::string text)
{
    if (const auto found = std::ranges::find(buttonIds, button); found != buttonIds.end())
        buttonTexts[found - buttonIds.begin()] = std::move(text);
    return *this;
}

AlertBuilder& AlertBuilder::SetTitle(AlertTitle title)
{
    return SetTitle(RSGetIndString(TitleList, title));
}

AlertBuilder& AlertBuilder::SetTitle(std::string title)
{
    heading = std::move(title);
    return *this;
}

AlertBuilder& AlertBuilder::SetMessageText(std::string text)
{
    message = std::move(text);
    return *this;
}

AlertButton AlertBuilder::Show(Panko::AlertKind kind) const
{
    // The answer is a position counted from 1, not an id: with Yes and No, position 2 gives
    // `buttonIds[1]`, which is No. An alert without buttons answers None, whatever the position.
    const int position = PankoAlert(kind, heading, message, buttonTexts);
    return buttonIds.empty() ? AlertButton::None : buttonIds.at(position - 1);
}

void ShowMissingLibraryPartsAlert()
{
    const AlertButton answer =
        AlertBuilder(AlertButtons::OKCancel)
            .SetTitle(AlertTitle::Warning)
            .LoadMessage(LibraryAlertList, LibraryAlertText::PartsMissing)
            .SetButtonText(AlertButton::OK,
                           RSGetIndString(LibraryAlertList, LibraryAlertText::ShowLibraryManager))
            .ShowWarning();
    // The OK button carries the library manager's text here, but its id is still OK.
    if (answer == AlertButton::OK) HostApi::Services().ShowLibraryManager();
}

void ShowWarningMessage(std::string message)
{
    AlertBuilder(AlertButtons::OK)
        .SetTitle(AlertTitle::Warning)
        .SetMessageText(std::move(message))
        .ShowWarning();
}

}  // namespace UI
