#pragma once

#include "utility/input/IFilter.h"

namespace UI {
class StatusBarPrompt;
}

namespace Routing {

/// Shows the plain prompt when an input begins, and whenever the cursor is back on the previous point.
class ResetMessageFilter : public Utility::IFilter {
public:
    explicit ResetMessageFilter(UI::StatusBarPrompt& prompt) : prompt(prompt) {}

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    UI::StatusBarPrompt& prompt;
    bool firstCall = true;
};

}  // namespace Routing
