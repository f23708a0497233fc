#pragma once

#include "host/dialogs/Edits.h"
#include "host/dialogs/UserControls.h"
#include "ui/common/LevelControl.h"
#include "ui/common/OKCancelDlgBase.h"

namespace Routing {

class RouteSegments;

/// Asks for one elevation, starting from the routing elevation. It never changes the routing settings.
class VerticalRiseDlg : public UI::OKCancelDlgBase,
                        private Kelvra::IObserver1<Utility::LevelControl>,
                        private Panko::RealEditObserver {
public:
    /// With the path of a running route, the elevation may also be entered relative to its last segment
    /// that is not vertical.
    explicit VerticalRiseDlg(const RouteSegments* segments = nullptr);

    bool Invoke() override;
    /// Above project zero.
    double GetElevation() const { return levelControl.GetAbsoluteValue(); }

protected:
    void SetElevation(double absolute) { levelControl.SetAbsoluteValue(absolute); }

private:
    void Update(const Utility::LevelControl& source) override { OnLevelControlChanged(source); }
    void RealEditChanged(Panko::RealEdit& source) override { OnElevationChanged(source); }
    /// Another reference shows the same elevation in other terms.
    void OnLevelControlChanged(const Utility::LevelControl& source);
    void OnElevationChanged(const Panko::RealEdit& source);
    void OfferPreviousSegment();

    Panko::LengthEdit elevationEdit{dialog, 4};
    Panko::LeftText levelLabel{dialog, 5};
    Widra::PopupControl levelPopup{dialog, 6};
    Utility::LevelControl levelControl;
    const RouteSegments* segments;
};

}  // namespace Routing
