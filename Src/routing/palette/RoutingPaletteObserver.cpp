/*
 * Carries changes both ways between the palette's controls and the routing settings. A control's
 * callback writes to the settings, and their `Update` comes back with a mask of changed fields, by
 * which the matching controls are refreshed. The start button follows the announced routing state
 * rather than the click. Host events refill the menus or show and hide the palette, and attribute
 * changes are gathered into deferred refreshes that look the palette up again when they run.
 */
#include "routing/palette/RoutingPaletteObserver.h"

#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "routing/run/RoutingTool.h"
#include "ui/common/SectionImage.h"
#include "ui/preferences/MEPPreferences.h"

#include <initializer_list>
#include <utility>

namespace Routing {

namespace {

using Field = CurrentRoutingDataFields;
using Topology::Shape;

constexpr int LabelList = 6012;
enum class Label { SlopeAngle = 2 };
constexpr int StartButtonList = 6018;
enum class StartButtonText { Start = 1, Finish = 2 };

constexpr int ElevationImage = 9002;
constexpr int SlopeImage = 9003;

}  // namespace

RoutingPaletteObserver::RoutingPaletteObserver(RoutingPalette& owner, CurrentRoutingData& routingData)
    : owner(owner), routingData(routingData)
{
    // The destructor detaches these three by hand, in reverse order.
    routingData.Attach(this);
    AddOn::SolvanePreferences::Instance().Attach(this);
    owner.levelControl.Attach(this);

    // One observer listens to many controls of the same kind, which is why the callbacks below
    // compare the address of their source.
    const auto observe = [this](auto&... sources) { (sources.Attach(*this), ...); };
    observe(owner.palette, owner.startButton, owner.domainPopup, owner.systemPopup, owner.layerControl);
    observe(owner.rectangularButton, owner.circularButton, owner.ovalButton, owner.flexibleButton);
    observe(owner.widthEdit, owner.heightEdit, owner.widthSizes, owner.heightSizes);
    observe(owner.constantElevationRadio, owner.verticalRiseRadio, owner.constantSlopeRadio, owner.planeMenu);
    observe(owner.alignmentControl, owner.elevationEdit);
}

RoutingPaletteObserver::~RoutingPaletteObserver()
{
    owner.levelControl.Detach(this);
    AddOn::SolvanePreferences::Instance().Detach(this);
    routingData.Detach(this);
}

// From the settings to the controls

void RoutingPaletteObserver::Update(const CurrentRoutingData&, const RoutingFieldMask& changed)
{
    // The domain goes first because it refills the system menu, and the system selected further
    // down must be looked up among the new entries.
    if (changed.Test(Field::Domain)) ShowDomain();
    if (changed.Test(Field::Shape)) ShowShape();
    if (changed.Test(Field::Flexible)) ShowFlexible();
    ShowValues(changed);
    EnableControls(changed);
    ShowElevationOrSlope(changed);
    if (changed.Test(Field::MEPSystemIndex)) owner.SelectMEPSystem();
    if (changed.Test(Field::ConstructionMethod) || changed.Test(Field::MethodRefresh) ||
        changed.Test(Field::StartKind))
        owner.UpdateConstructionMethodItems();
    if (changed.Test(Field::RoutingState)) ShowRoutingState();
}

void RoutingPaletteObserver::ShowDomain()
{
    owner.domainPopup.SelectItem(static_cast<int>(Topology::DomainCodeToIndex(routingData.GetDomain())));
    owner.FillSizePopups();
    owner.FillMEPSystemPopup();
}

void RoutingPaletteObserver::ShowShape()
{
    for (const auto& [button, shape] : owner.GetShapeButtons()) {
        // A flexible duct leaves all three shape buttons unchecked and the picture untouched here;
        // `ShowFlexible` then sets the circular picture.
        button->SetChecked(routingData.IsRigid() && shape == routingData.GetShape());
        if (button->IsChecked()) owner.sectionPicture.SetImageId(UI::SectionImage(shape));
    }
}

void RoutingPaletteObserver::ShowFlexible()
{
    owner.flexibleButton.SetChecked(routingData.IsFlexible());
    if (routingData.IsFlexible()) owner.sectionPicture.SetImageId(UI::CircularSectionImage);
}

void RoutingPaletteObserver::ShowValues(const RoutingFieldMask& changed)
{
    // Alignments count from 0 in the settings and from 1 in the control: alignment 4 is shown as
    // 5, and `UserControlChanged` takes the 1 off again.
    if (changed.Test(Field::Alignment)) owner.alignmentControl.SetValue(routingData.GetAlignment() + 1);
    if (changed.Test(Field::LayerIndex)) owner.layerControl.SetValue(routingData.GetLayerIndex());
    if (changed.Test(Field::Width)) owner.widthEdit.SetValue(routingData.GetWidth());
    if (changed.Test(Field::Height)) owner.heightEdit.SetValue(routingData.GetHeight());
    if (changed.Test(Field::Slope)) owner.slopeEdit.SetAngle(routingData.GetSlope());
    // The settings hold the absolute elevation, while the edit shows it relative to the chosen
    // reference. The level control converts it, so it must be given the value before the relative
    // one is read.
    if (changed.Test(Field::Elevation) || changed.Test(Field::LoopElevation)) {
        owner.levelControl.SetAbsoluteValue(routingData.GetElevation());
        owner.elevationEdit.SetValue(owner.levelControl.GetRelativeValue());
    }
}

void RoutingPaletteObserver::EnableControls(const RoutingFieldMask& changed)
{
    const std::initializer_list<std::pair<Field, Panko::Item*>> controls{
        {Field::DomainSelectable, &owner.domainPopup},
        {Field::RectangularAllowed, &owner.rectangularButton},
        {Field::CircularAllowed, &owner.circularButton},
        {Field::OvalAllowed, &owner.ovalButton},
        {Field::FlexibleAvailable, &owner.flexibleButton},
        {Field::AlignmentEnabled, &owner.alignmentControl},
        {Field::ElevationEditable, &owner.elevationEdit},
        {Field::WidthEditable, &owner.widthEdit},
        {Field::HeightEditable, &owner.heightEdit},
        {Field::WidthListEnabled, &owner.widthSizes},
        {Field::HeightListEnabled, &owner.heightSizes},
    };
    // Each flag serves twice, as the bit that tells of a change and as the key of the current
    // value. A control whose flag is not in the mask keeps its state.
    for (const auto& [flag, control] : controls)
        if (changed.Test(flag)) control->Enable(routingData.GetFlag(flag));
}

/// The two share one place, with its picture and its label.
void RoutingPaletteObserver::ShowElevationOrSlope(const RoutingFieldMask& changed)
{
    // Each half sets the shared picture only when its own side appears, so hiding one never
    // overwrites the other. On a change from elevation to slope, this half hides the edit and the
    // level menu, and the next one puts in the slope's edit, picture and label.
    if (changed.Test(Field::ElevationShown)) {
        const bool shown = routingData.GetFlag(Field::ElevationShown);
        owner.elevationEdit.Show(shown);
        owner.levelPopup.Show(shown);
        if (shown) {
            owner.heightPicture.SetImageId(ElevationImage);
            owner.levelControl.UpdateLabel();
        }
    }
    if (changed.Test(Field::SlopeShown)) {
        const bool shown = routingData.GetFlag(Field::SlopeShown);
        owner.slopeEdit.Show(shown);
        if (shown) {
            owner.heightPicture.SetImageId(SlopeImage);
            owner.levelLabel.SetText(LoadIndexedString(LabelList, Label::SlopeAngle));
        }
    }
}

void RoutingPaletteObserver::ShowRoutingState()
{
    const RoutingState state = routingData.GetRoutingState();
    if (state != RoutingState::ChoosingStart) owner.UpdateConstructionMethodItems();
    // The button changes in two states only: `ChoosingStart` checks it with the Finish text, and
    // `Idle` unchecks it with the Start text. In other states it keeps what it last showed.
    if (state != RoutingState::ChoosingStart && state != RoutingState::Idle) return;

    const bool running = state == RoutingState::ChoosingStart;
    owner.startButton.SetChecked(running);
    owner.startButton.SetText(
        LoadIndexedString(StartButtonList, running ? StartButtonText::Finish : StartButtonText::Start));
}

// From the controls to the settings

bool RoutingPaletteObserver::PanelCloseRequested(Panko::Panel&, Panko::Response)
{
    // A checked start button means that a route is under way, so the request is turned down and
    // the user's choice to have the palette open stays.
    if (owner.startButton.IsChecked()) return false;

    RoutingPalette::Close();
    return true;
}

void RoutingPaletteObserver::PopUpChanged(Panko::PopUp& source)
{
    const int item = source.GetSelectedItem();
    // The domain is derived from the item's position, but the system index is the value stored
    // with the item, so the order of the system menu does not matter.
    if (&source == &owner.domainPopup)
        routingData.SetDomain(Topology::DomainIndexToCode(static_cast<Topology::ConnectorClass>(item)));
    if (&source == &owner.systemPopup)
        routingData.SetMEPSystemIndex(static_cast<std::int16_t>(source.GetItemValue(item)));
}

void RoutingPaletteObserver::RadioItemChanged(Panko::RadioItem& source)
{
    // A radio that has just lost its selection is ignored; the newly selected one makes the
    // request.
    for (const auto& [radio, method] : owner.GetMethodRadios())
        if (radio == &source && source.IsSelected()) routingData.SetRequestedConstructionMethod(method);
}

void RoutingPaletteObserver::PushMenuRadioChanged(Panko::PushMenuRadio& source)
{
    // Menu items count from 1 and the array from 0: item 2 gives `PlaneMethods.at(1)`, the height
    // plane. With no item selected, an index of 0 would make `at` throw.
    if (source.IsSelected())
        routingData.SetRequestedConstructionMethod(
            RoutingPalette::PlaneMethods.at(source.GetSelectedItem() - 1));
}

void RoutingPaletteObserver::RealEditChanged(Panko::RealEdit& source)
{
    if (&source == &owner.widthEdit) routingData.SetWidth(source.GetValue());
    if (&source == &owner.heightEdit) routingData.SetHeight(source.GetValue());
    if (&source == &owner.elevationEdit) {
        // What the user types is relative to the chosen reference. The level control takes it
        // first and hands back the absolute elevation that the settings expect.
        owner.levelControl.SetRelativeValue(source.GetValue());
        routingData.SetEnteredElevation(owner.levelControl.GetAbsoluteValue());
    }
}

void RoutingPaletteObserver::UserControlChanged(Panko::UserControl& source)
{
    if (&source == &owner.alignmentControl) routingData.SetAlignment(source.GetValue() - 1);
    if (&source == &owner.layerControl)
        routingData.SetLayerIndex(static_cast<std::int16_t>(source.GetValue()));
    // A size picked from a list takes the same path as a typed one, and the edit shows it once the
    // settings announce it.
    if (&source == &owner.widthSizes) routingData.SetWidth(owner.widthSizes.GetSelectedSize());
    if (&source == &owner.heightSizes) routingData.SetHeight(owner.heightSizes.GetSelectedSize());
}

void RoutingPaletteObserver::CheckItemChanged(Panko::CheckItem& source)
{
    // The start button must be tested first, as it is the one button here that a click may switch
    // off.
    if (&source == &owner.startButton) {
        StartOrFinishRouting();
    } else if (!source.IsChecked()) {
        source.SetChecked(true);  // a shape is given up only by choosing another
    } else if (&source == &owner.flexibleButton) {
        routingData.SetFlexible(true);
    } else {
        // `ShowShape` checks a shape button only for a rigid duct, so the duct is made rigid
        // before it gets its shape.
        routingData.SetFlexible(false);
        for (const auto& [button, shape] : owner.GetShapeButtons())
            if (button == &source) routingData.SetShape(shape);
    }
}

void RoutingPaletteObserver::StartOrFinishRouting()
{
    // The click has already flipped the button, so its state is read as the wish and then put
    // back. On an idle palette it reads checked, is unchecked again, and gets its check from
    // `ShowRoutingState` once `ChoosingStart` is announced. If the start fails, nothing has to be
    // undone.
    const bool start = owner.startButton.IsChecked();
    owner.startButton.SetChecked(!start);
    if (start)
        StartRouting();
    else
        routingData.RequestFinishRouting();
}

void RoutingPaletteObserver::OnLevelControlChanged(const Utility::LevelControl& source)
{
    // A new reference changes how the elevation reads, not the elevation itself, so only the
    // reference goes to the settings.
    owner.elevationEdit.SetValue(source.GetRelativeValue());
    routingData.SetElevationReference(source.GetReference());
}

// The host's events

void RoutingPaletteObserver::OnPreferencesReplaced()
{
    Kelvra::RiseDropUnit::SetCurrentUnit(UI::MEPPreferences::Instance().riseDropUnit);
    owner.FillSizePopups();
    if (const auto reference = routingData.GetElevationReference();
        reference != owner.levelControl.GetReference())
        owner.levelControl.SelectReference(reference);
}

void RoutingPaletteObserver::RefreshMEPSystems()
{
    // The menu is filled before the selection, which has to refer to the new entries.
    owner.FillMEPSystemPopup();
    owner.SelectMEPSystem();
}

void RoutingPaletteObserver::ShowIfChosen()
{
    // `shown` is the user's choice, not the present visibility: after `Close` no event brings the
    // palette back.
    if (owner.shown) owner.Show();
}

void RoutingPaletteObserver::CheckWindowType()
{
    if (RoutingPalette::SuitsCurrentWindow())
        ShowIfChosen();
    else
        owner.Hide();
}

void RoutingPaletteObserver::AttachAttributeObservers()
{
    // Attribute changes arrive from two sources, the host and the current attribute set, and both
    // end in `OnAttributeChanged`. Clearing the flags lets the next change schedule a refresh
    // again.
    HostApi::Services().AddAttributeObserver(*this);
    Atrix::GetCurrentAttributeSet().Attach(*this);
    layerRefreshPending = false;
    systemRefreshPending = false;
}

void RoutingPaletteObserver::DetachAttributeObservers()
{
    // The set is looked up anew, so this must run while the set that was attached to is still the
    // current one.
    Atrix::GetCurrentAttributeSet().Detach(*this);
    HostApi::Services().RemoveAttributeObserver(*this);
}

void RoutingPaletteObserver::OnAttributeChanged(BexelAttr::AttributeType type)
{
    // `exchange` returns the old flag and sets it, so a burst of 50 layer changes defers a single
    // refresh. The type is tested first, which keeps other attributes from setting the flag.
    if (type == BexelAttr::idLayer && !std::exchange(layerRefreshPending, true))
        HostApi::Services().DeferCall(&RefreshLayerControlDeferred);
    if (type == BexelAttr::idMEPSystem && !std::exchange(systemRefreshPending, true))
        HostApi::Services().DeferCall(&RefreshMEPSystemsDeferred);
}

void RoutingPaletteObserver::RefreshLayerControlDeferred()
{
    RoutingPalette* palette = RoutingPalette::Find();
    if (!palette) return;

    // The flag is cleared even when the palette is closed; left set, it would block later layer
    // refreshes.
    palette->observer->layerRefreshPending = false;
    if (palette->shown) palette->SetUpLayerControl();
}

void RoutingPaletteObserver::RefreshMEPSystemsDeferred()
{
    RoutingPalette* palette = RoutingPalette::Find();
    if (!palette) return;

    // Clearing the flag before the refresh lets a change that arrives during it be scheduled anew.
    palette->observer->systemRefreshPending = false;
    if (palette->shown) palette->observer->RefreshMEPSystems();
}

}  // namespace Routing
