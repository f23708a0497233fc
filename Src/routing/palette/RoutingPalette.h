#pragma once

#include "host/dialogs/Buttons.h"
#include "host/dialogs/Edits.h"
#include "host/dialogs/Panel.h"
#include "host/dialogs/PopUp.h"
#include "host/dialogs/UserControls.h"
#include "routing/CurrentRoutingData.h"
#include "ui/common/LevelControl.h"
#include "ui/common/SizePopup.h"
#include "ui/common/SlopeAngleEdit.h"

#include <array>
#include <memory>
#include <utility>

namespace UI {
class RoutingOptionsPopupBase;
}

namespace Routing {

class RoutingPaletteObserver;

/// The palette from which the user sets up and starts a route. It keeps no settings of its own: its observer
/// writes each change into the routing settings, and shows what they announce.
class RoutingPalette {
public:
    /// Null until the palette is first opened. It then lives until `Destroy`.
    static RoutingPalette* Find();

    /// These three are the user's choice, which is remembered between runs of the host.
    static void Open();
    static void Close();
    static void Toggle();
    static void Destroy();

    /// Whether the user works in a window in which routing is possible.
    static bool SuitsCurrentWindow();

    RoutingPalette();
    ~RoutingPalette();

    Utility::LevelControl& GetLevelControl() { return levelControl; }
    void FillSizePopups();

private:
    friend class RoutingPaletteObserver;

    /// The entries of the plane menu.
    static constexpr std::array PlaneMethods{ConstructionMethod::WidthPlane, ConstructionMethod::HeightPlane,
                                             ConstructionMethod::PerpendicularPlane};

    /// These two follow the host's windows and projects, and leave the user's choice as it is.
    void Show();
    void Hide();

    void SetUpLayerControl();
    void FillMEPSystemPopup();
    void SelectMEPSystem();
    void UpdateConstructionMethodItems();

    std::array<std::pair<Panko::RadioItem*, ConstructionMethod>, 3> GetMethodRadios();
    std::array<std::pair<Panko::CheckItem*, Topology::Shape>, 3> GetShapeButtons();

    CurrentRoutingData& routingData;
    Panko::Palette palette;

    Panko::PopUp domainPopup{palette, 1};
    Panko::IconPushCheck rectangularButton{palette, 2};
    Panko::IconPushCheck circularButton{palette, 3};
    Panko::IconPushCheck ovalButton{palette, 4};
    Panko::IconPushCheck flexibleButton{palette, 5};
    Panko::IconItem sectionPicture{palette, 6};
    Panko::LengthEdit widthEdit{palette, 7};
    Panko::LengthEdit heightEdit{palette, 8};
    UI::SizePopup widthSizes{palette, 9};
    UI::SizePopup heightSizes{palette, 10};
    Panko::IconPushRadio constantElevationRadio{palette, 12};
    Panko::IconPushRadio verticalRiseRadio{palette, 13};
    Panko::IconPushRadio constantSlopeRadio{palette, 14};
    Panko::PushMenuRadio planeMenu{palette, 15};
    Panko::LeftText levelLabel{palette, 16};
    Widra::PopupControl levelPopup{palette, 17};
    Panko::UserControl alignmentControl{palette, 18};
    Panko::IconItem heightPicture{palette, 19};
    Panko::LengthEdit elevationEdit{palette, 20};
    Kelvra::SlopeAngleEdit slopeEdit{palette, 21};
    Panko::PopUp systemPopup{palette, 23};
    Panko::PushCheck optionsButton{palette, 24};
    Widra::Widra257 layerControl{palette, 25};
    Panko::PushCheck startButton{palette, 27};

    Utility::LevelControl levelControl;
    std::unique_ptr<UI::RoutingOptionsPopupBase> optionsPopup;
    std::unique_ptr<RoutingPaletteObserver> observer;
    bool shown = false;  ///< from `Open` to `Close`, also while the host's window hides the palette
};

}  // namespace Routing
