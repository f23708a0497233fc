#pragma once

#include "addon/SolvanePreferences.h"
#include "host/elements/IAttributeSet.h"
#include "host/services/HostObservers.h"
#include "routing/palette/RoutingPalette.h"

namespace Routing {

/// Keeps the routing palette and the routing settings in step, and has the palette follow the host's
/// projects, windows and attributes. A click only asks for a change: the control then shows whatever the
/// settings announce.
class RoutingPaletteObserver : public RoutingDataObserver,
                               public Kelvra::IAddOnEventObserver,
                               private Panko::PanelObserver,
                               private Panko::PopUpObserver,
                               private Panko::RadioItemObserver,
                               private Panko::RealEditObserver,
                               private Panko::UserControlObserver,
                               private Panko::CheckItemObserver,
                               private Panko::PushMenuObserver,
                               private Kelvra::IObserver1<Utility::LevelControl>,
                               private AttributeEventObserver,
                               private Atrix::AttributeSetObserver,
                               private AddOn::IPreferencesObserver {
public:
    RoutingPaletteObserver(RoutingPalette& owner, CurrentRoutingData& routingData);
    ~RoutingPaletteObserver() override;

    void AttachAttributeObservers();
    void DetachAttributeObservers();

    void Update(const CurrentRoutingData& source, const RoutingFieldMask& changed) override;

private:
    // From the settings to the controls
    void ShowDomain();
    void ShowShape();
    void ShowFlexible();
    void ShowValues(const RoutingFieldMask& changed);
    void EnableControls(const RoutingFieldMask& changed);
    void ShowElevationOrSlope(const RoutingFieldMask& changed);
    void ShowRoutingState();

    // From the controls to the settings
    bool PanelCloseRequested(Panko::Panel& source, Panko::Response response) override;
    void PopUpChanged(Panko::PopUp& source) override;
    void RadioItemChanged(Panko::RadioItem& source) override;
    void RealEditChanged(Panko::RealEdit& source) override;
    void UserControlChanged(Panko::UserControl& source) override;
    void CheckItemChanged(Panko::CheckItem& source) override;
    void PushMenuRadioChanged(Panko::PushMenuRadio& source) override;
    void Update(const Utility::LevelControl& source) override { OnLevelControlChanged(source); }
    void OnLevelControlChanged(const Utility::LevelControl& source);
    void StartOrFinishRouting();

    // The host's events
    void OnHostEvent1() override { RefreshMEPSystems(); }
    void OnHostEvent2() override { RefreshMEPSystems(); }
    void OnHostEvent10000() override { RefreshMEPSystems(); }
    void OnHostEvent4() override { ShowIfChosen(); }
    void OnHostEvent20() override { HideForEvent(); }
    void OnHostEvent80000() override { CheckWindowType(); }
    void OnAttributeEvent(BexelAttr::AttributeType type, const VM::Array<std::int16_t>&) override
    {
        OnAttributeChanged(type);
    }
    void OnAttributeSetChanged(BexelAttr::AttributeType type, const VM::Array<std::int16_t>&) override
    {
        OnAttributeChanged(type);
    }
    void OnPreferencesReplaced() override;

    void RefreshMEPSystems();
    void ShowIfChosen();
    /// Keeps the user's choice, so that the palette comes back with the next project or window.
    void HideForEvent() { owner.Hide(); }
    void CheckWindowType();
    void OnAttributeChanged(BexelAttr::AttributeType type);
    /// The palette may be gone by the time the host calls these two.
    static void RefreshLayerControlDeferred();
    static void RefreshMEPSystemsDeferred();

    RoutingPalette& owner;
    CurrentRoutingData& routingData;
    bool layerRefreshPending = false;
    bool systemRefreshPending = false;
};

}  // namespace Routing
