#pragma once

#include "host/dialogs/Buttons.h"
#include "host/dialogs/Edits.h"
#include "topology/Domain.h"
#include "ui/common/OKCancelDlgBase.h"
#include "ui/common/SizePopup.h"
#include "ui/preferences/PortResizeSettings.h"

namespace UI {

/// "Resize MEP Elements": the shape and size that the elements of a path are given. It offers only the
/// shapes of the path's domain, and starts from the values that were chosen last.
class PortResizeDlg : public OKCancelDlgBase,
                      private Panko::RadioItemObserver,
                      private Panko::UserControlObserver {
public:
    explicit PortResizeDlg(Topology::Domain domain);

    /// On "Resize", the chosen values are also remembered for the next time.
    bool Invoke() override;
    PortResizeSettings GetSettings() const { return settings; }

private:
    void RadioItemChanged(Panko::RadioItem& source) override;
    void UserControlChanged(Panko::UserControl& source) override;

    void UpdateShapeAvailability();
    void UpdateItems();
    void ReadItems();

    PortResizeSettings settings{.width = 0.0, .height = 0.0, .shape = Topology::Shape::Rectangle};
    bool widthEnabled = false;
    bool heightEnabled = false;
    Topology::Domain domain;

    Panko::IconPushRadio rectangularRadio{dialog, 4};
    Panko::IconPushRadio circularRadio{dialog, 5};
    Panko::IconPushRadio ovalRadio{dialog, 6};
    Panko::IconItem shapePicture{dialog, 7};
    Panko::LengthEdit widthEdit{dialog, 8};
    Panko::LengthEdit heightEdit{dialog, 9};
    SizePopup widthSizes{dialog, 10};
    SizePopup heightSizes{dialog, 11};
};

}  // namespace UI
