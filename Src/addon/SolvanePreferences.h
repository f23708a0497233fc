#pragma once

#include "geometry/events/AddOnEventNotifier.h"
#include "ui/preferences/PortResizeSettings.h"

namespace AddOn {

/// Is told after the preferences have been loaded, reset or edited, when all their records are in place.
class IPreferencesObserver {
public:
    virtual ~IPreferencesObserver() = default;
    virtual void OnPreferencesReplaced() = 0;
};

/// Keeps the routing settings, the MEP preferences and the resize settings in the project, as one blob.
/// The module start attaches it to the add-on event notifier.
class SolvanePreferences : public Kelvra::IAddOnEventObserver,
                           public Kelvra::TNotifier<IPreferencesObserver> {
public:
    static SolvanePreferences& Instance();

    UI::PortResizeSettings& GetPortResizeSettings() { return portResizeSettings; }

    ErrorCode SetFactoryDefaults();
    ErrorCode Write(VM::OChannel& channel) const;
    ErrorCode Read(VM::IChannel& channel);
    /// A project without a blob of this version gets the factory defaults.
    ErrorCode Load();
    ErrorCode Store() const;
    void AnnounceReplacement() const { Broadcast(&IPreferencesObserver::OnPreferencesReplaced); }

    void OnAddOnStarted() override { SetFactoryDefaults(); }
    void OnHostEvent1() override { Load(); }
    void OnHostEvent2() override;
    void OnHostEvent4() override { Load(); }
    void OnHostEvent8() override { Store(); }
    void OnHostEvent20() override { Store(); }
    void OnHostEvent40() override { Store(); }

private:
    SolvanePreferences() = default;

    UI::PortResizeSettings portResizeSettings;
};

}  // namespace AddOn
