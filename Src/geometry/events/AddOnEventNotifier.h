#pragma once

#include "geometry/events/TNotifier.h"
#include "host/core/Errors.h"

#include <cstdint>

namespace Kelvra {

/// Receives the module's own events and the host's, which are named after their masks.
class IAddOnEventObserver {
public:
    virtual ~IAddOnEventObserver() = default;

    virtual void OnAddOnStarted() {}
    virtual void OnSettingsChanged() {}
    virtual void OnHostEvent1() {}  // new project
    virtual void OnHostEvent2() {}  // new project, with the settings reset
    virtual void OnHostEvent4() {}  // project opened
    virtual void OnHostEvent8() {}  // about to save
    virtual void OnHostEvent10() {}
    virtual void OnHostEvent20() {}  // project closing
    virtual void OnHostEvent40() {}  // host quitting
    virtual void OnHostEvent8000() {}
    virtual void OnHostEvent10000() {}
    virtual void OnHostEvent80000() {}   // window changed
    virtual void OnHostEvent100000() {}  // current story or story levels changed
};

/// Fans the host's project events out to the module's observers.
class AddOnEventNotifier : public TNotifier<IAddOnEventObserver> {
public:
    static AddOnEventNotifier& Get();

    /// The notification handler that the host is given.
    static ErrorCode HostEventCallback(std::uint32_t mask);

    /// Ignores an unknown mask and a combination of masks.
    void Dispatch(std::uint32_t mask) const;
};

}  // namespace Kelvra
