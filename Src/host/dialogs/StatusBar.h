#pragma once

#include "host/core/Containers.h"

namespace Panko {

/// The line of text at the foot of the host's main window.
class StatusBar {
public:
    virtual ~StatusBar() = default;

    virtual void SetTemporaryText(const VM::UniString& text) = 0;
    virtual void RemoveTemporaryText() = 0;
};

class FrameWindow {
public:
    virtual ~FrameWindow() = default;

    virtual StatusBar& GetStatusBar() = 0;
};

/// Null when the host runs without a main window.
FrameWindow* GetMainFrameWindow();

}  // namespace Panko
