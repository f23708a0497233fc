#pragma once

#include "host/core/Resources.h"
#include "host/dialogs/StandardDialogs.h"

#include <string>
#include <vector>

namespace UI {

/// The id of an alert's button, which is also the index of its standard text.
enum class AlertButton { None = -1, OK = 1, Cancel = 2, Yes = 3, No = 4, Ignore = 5, Continue = 6, Stop = 7 };

enum class AlertButtons { OK, OKCancel, YesNo, ContinueCancel };

enum class AlertTitle { Error = 1, Warning = 2, Information = 3 };

std::string GetButtonText(AlertButton button);

/// Collects the heading, the message and up to three buttons of an alert. Showing it answers the button
/// that the user pressed.
class AlertBuilder {
public:
    /// Without buttons.
    AlertBuilder() = default;
    explicit AlertBuilder(AlertButtons set);

    AlertBuilder& AddButton(AlertButton button);
    /// Does nothing when the alert has no such button.
    AlertBuilder& SetButtonText(AlertButton button, std::string text);
    AlertBuilder& SetTitle(AlertTitle title);
    AlertBuilder& SetTitle(std::string title);
    AlertBuilder& SetMessageText(std::string text);

    template <class Index>
    AlertBuilder& LoadMessage(int list, Index index)
    {
        return SetMessageText(RSGetIndString(list, index));
    }

    AlertButton Show(Panko::AlertKind kind) const;
    AlertButton ShowInformation() const { return Show(Panko::AlertKind::Information); }
    AlertButton ShowWarning() const { return Show(Panko::AlertKind::Warning); }
    AlertButton ShowError() const { return Show(Panko::AlertKind::Error); }

private:
    std::vector<AlertButton> buttonIds;
    std::vector<std::string> buttonTexts;
    std::string heading;
    std::string message;
};

/// Warns that a domain's tools lack their library parts, and offers the host's library manager.
void ShowMissingLibraryPartsAlert();

/// An alert headed "Warning" with an OK button.
void ShowWarningMessage(std::string message);

}  // namespace UI
