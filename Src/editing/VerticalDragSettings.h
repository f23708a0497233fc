#pragma once

#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "host/services/InputService.h"

namespace Editing {

/// While it lives, the host guides the cursor for a vertical drag and keeps it off the surfaces of elements.
class VerticalDragSettings {
public:
    VerticalDragSettings() : formerLines(HostApi::Services().GetDirectionLines())
    {
        HostApi::Services().SetDirectionLines({.first = false, .second = true});
        HostApi::GetInputService()->SetSurfaceSnapping(false);
    }
    VerticalDragSettings(const VerticalDragSettings&) = delete;
    VerticalDragSettings& operator=(const VerticalDragSettings&) = delete;
    ~VerticalDragSettings()
    {
        HostApi::GetInputService()->SetSurfaceSnapping(true);
        HostApi::Services().SetDirectionLines(formerLines);
    }

private:
    DirectionLines formerLines;
};

}  // namespace Editing
