#pragma once

#include <cstdint>

/// What the host tells its notification handlers, one event a call. The values are the bits of a mask.
enum class HostEvent : std::uint32_t {
    NewProject = 0x1,
    NewProjectWithReset = 0x2,
    ProjectOpened = 0x4,
    AboutToSave = 0x8,
    ProjectSaved = 0x10,
    ProjectClosing = 0x20,
    Quitting = 0x40,
    ChangesSent = 0x8000,
    ChangesReceived = 0x10000,
    WindowChanged = 0x80000,
    StoryChanged = 0x100000,
};

using HostEventMask = std::uint32_t;

constexpr HostEventMask AllHostEvents = 0xFFFFFFFF;

constexpr HostEventMask MaskOf(HostEvent event)
{
    return static_cast<HostEventMask>(event);
}
