/*
 * Runs the single routing palette: the static functions create, show, hide and destroy the one
 * instance, and the member functions keep its controls in step with CurrentRoutingData. Showing
 * attaches the attribute observers and reads the layer and the systems anew, and hiding detaches
 * the observers again. The visibility preference is written by Open and Close only, so Destroy
 * leaves it as it was.
 */
#include "routing/palette/RoutingPalette.h"

#include "geometry/services/RegistryFlags.h"
#include "host/HostApi.h"
#include "host/core/Resources.h"
#include "host/elements/Attributes.h"
#include "routing/CurrentRoutingData.h"
#include "routing/palette/RoutingOptionsPopupBase.h"
#include "routing/palette/RoutingPaletteObserver.h"
#include "ui/common/MEPSystemPopup.h"
#include "ui/common/MenuItems.h"
#include "ui/preferences/MEPPreferences.h"
#include "utility/elements/Attributes.h"

#include <algorithm>
#include <vector>

namespace Routing {

namespace {

constexpr int PaletteLayout = 6001;
constexpr std::int16_t RoutingMenu = 32500;
constexpr std::int32_t RoutingMenuItem = 1;

std::unique_ptr<RoutingPalette> instance;

}  // namespace

RoutingPalette* RoutingPalette::Find()
{
    return instance.get();
}

void RoutingPalette::Open()
{
    // Find returns null until the constructor is through, since the pointer is assigned only
    // afterwards.
    if (!instance) instance = std::make_unique<RoutingPalette>();
    instance->Show();
    instance->shown = true;
    Kelvra::SetBoolPreference(Kelvra::Flags::RoutingPaletteVisible, true);
}

void RoutingPalette::Close()
{
    if (instance) {
        instance->Hide();
        instance->shown = false;
    }
    Kelvra::SetBoolPreference(Kelvra::Flags::RoutingPaletteVisible, false);
}

void RoutingPalette::Toggle()
{
    // Goes by the shown flag that Open and Close set, not by the visibility of the window, which
    // Show and Hide change without touching the flag.
    if (instance && instance->shown)
        Close();
    else
        Open();
}

void RoutingPalette::Destroy()
{
    if (instance) instance->Hide();
    instance.reset();
}

bool RoutingPalette::SuitsCurrentWindow()
{
    DatabaseInfo window;
    // The window type is read only if the request succeeds; on an error no window suits.
    return HostApi::DatabaseControl(DatabaseRequest::GetCurrentWindow, window) == NoError &&
           (window.type == DatabaseType::FloorPlan || window.type == DatabaseType::Model3D);
}

// The level control and the observer are built from routingData, so that member has to be declared
// ahead of them.
RoutingPalette::RoutingPalette()
    : routingData(CurrentRoutingData::Instance()),
      palette(PaletteLayout),
      levelControl(levelPopup, levelLabel, 0.0, routingData.GetElevationReference()),
      optionsPopup(std::make_unique<UI::RoutingOptionsPopupBase>(palette, optionsButton)),
      observer(std::make_unique<RoutingPaletteObserver>(*this, routingData))
{
    Kelvra::RiseDropUnit::SetCurrentUnit(UI::MEPPreferences::Instance().riseDropUnit);
    Kelvra::AddOnEventNotifier::Get().Attach(&levelControl);
    Kelvra::AddOnEventNotifier::Get().Attach(observer.get());

    SetUpLayerControl();
    // With every field marked as changed, the observer brings the controls to the current data at
    // once, without waiting for a first change.
    RoutingFieldMask everything;
    everything.SetAll();
    observer->Update(routingData, everything);
}

RoutingPalette::~RoutingPalette()
{
    // The notifier was given plain pointers, so both are detached before the members they point to
    // are destroyed.
    Kelvra::AddOnEventNotifier::Get().Detach(observer.get());
    Kelvra::AddOnEventNotifier::Get().Detach(&levelControl);
}

void RoutingPalette::Show()
{
    // A second call must not begin event processing or attach the observers again; Hide has the
    // matching test.
    if (palette.IsVisible()) return;

    palette.BeginEventProcessing();
    palette.Show();
    UI::SetMenuItemChecked(RoutingMenu, RoutingMenuItem, true);
    observer->AttachAttributeObservers();
    // The slope's caption has the label's place while the slope is shown.
    if (routingData.GetFlag(CurrentRoutingDataFields::ElevationShown)) levelControl.UpdateLabel();
    // The attribute observers were detached while the palette was hidden, so the layer and the
    // systems are read again. The popup has to be filled before SelectMEPSystem searches its
    // items.
    SetUpLayerControl();
    FillMEPSystemPopup();
    SelectMEPSystem();
}

void RoutingPalette::Hide()
{
    if (!palette.IsVisible()) return;

    // The options window stands beside a button of this palette, so it goes first.
    optionsPopup->Close();
    palette.Hide();
    palette.EndEventProcessing();
    UI::SetMenuItemChecked(RoutingMenu, RoutingMenuItem, false);
    observer->DetachAttributeObservers();
}

void RoutingPalette::SetUpLayerControl()
{
    layerControl.SetUpAsLayerPopup();
    layerControl.SetValue(routingData.GetLayerIndex());
}

void RoutingPalette::FillSizePopups()
{
    widthSizes.FillSizes(routingData.GetDomain());
    heightSizes.FillSizes(routingData.GetDomain());
}

void RoutingPalette::FillMEPSystemPopup()
{
    UI::FillMEPSystemPopup(systemPopup, routingData.GetDomain());
}

void RoutingPalette::SelectMEPSystem()
{
    for (int item = 1; item <= systemPopup.GetItemCount(); ++item) {
        if (systemPopup.GetItemValue(item) == routingData.GetMEPSystemIndex()) {
            systemPopup.SelectItem(item);
            return;
        }
    }
    // The stored system is not among the items, so the data gives way and takes the value of the
    // first one.
    routingData.SetMEPSystemIndex(static_cast<std::int16_t>(systemPopup.GetItemValue(1)));
}

void RoutingPalette::UpdateConstructionMethodItems()
{
    using enum ConstructionMethod;
    const ConstructionMethod current = routingData.GetConstructionMethod();
    const std::vector<MethodAvailability> methods = routingData.GetConstructionMethodAvailability();
    const auto isAvailable = [&](ConstructionMethod method) {
        // A method counts as available only if it is listed with true; one that is missing from
        // the list is treated like one listed with false.
        return std::ranges::count(methods, MethodAvailability{method, true}) > 0;
    };

    for (const auto& [radio, method] : GetMethodRadios()) {
        if (method == current) radio->Select();
        radio->Enable(isAvailable(method));
    }

    // The menu can be used as soon as one of its plane methods is available, while its items are
    // enabled one by one below.
    planeMenu.Enable(std::ranges::any_of(PlaneMethods, isAvailable));
    int item = 0;
    for (const ConstructionMethod method : PlaneMethods) {
        // The items are numbered from 1 in the order of PlaneMethods, so the menu has to list them
        // in that order. The count goes up before the test below, so that methods passed over
        // still count: if the second one is current, item 2 is selected.
        planeMenu.EnableItem(++item, isAvailable(method));
        if (method != current) continue;
        planeMenu.Select();
        planeMenu.SelectItem(item);
    }
}

std::array<std::pair<Panko::RadioItem*, ConstructionMethod>, 3> RoutingPalette::GetMethodRadios()
{
    // The two outer pairs of braces belong to std::array and to the plain array within it.
    return {{{&constantElevationRadio, ConstructionMethod::ConstantElevation},
             {&verticalRiseRadio, ConstructionMethod::VerticalRise},
             {&constantSlopeRadio, ConstructionMethod::ConstantSlope}}};
}

// The pointers lead to members of this palette, so the table must not be kept beyond its life.
std::array<std::pair<Panko::CheckItem*, Topology::Shape>, 3> RoutingPalette::GetShapeButtons()
{
    return {{{&rectangularButton, Topology::Shape::Rectangle},
             {&circularButton, Topology::Shape::Circle},
             {&ovalButton, Topology::Shape::Oval}}};
}

}  // namespace Routing
