#pragma once

#include "geometry/events/AddOnEventNotifier.h"
#include "host/dialogs/UserControls.h"
#include "ui/common/LevelReference.h"

#include <optional>
#include <string>

namespace Utility {

/// Keeps an absolute elevation and converts it to and from the reference that the user picks in a popup.
/// Its observers are told when the reference changes or the levels do; for the latter its owner must attach
/// it to the add-on event notifier.
class LevelControl : public Kelvra::TNotifier<Kelvra::IObserver1<LevelControl>>,
                     public Kelvra::IAddOnEventObserver,
                     private Panko::UserControlObserver {
public:
    LevelControl(Widra::PopupControl& popup, Panko::LeftText& label, double absoluteElevation,
                 LevelReference reference);

    LevelReference GetReference() const { return reference; }
    void SelectReference(LevelReference newReference);
    void UpdateLabel();

    double GetAbsoluteValue() const { return absoluteElevation; }
    void SetAbsoluteValue(double elevation) { absoluteElevation = elevation; }
    double GetRelativeValue() const;
    LevelReference SetRelativeValue(double elevation);

    /// Also offers that reference.
    void SetPreviousSegmentLevel(double level);
    /// Returns to the reference that the user had before choosing the previous segment.
    void DisablePreviousSegmentReference();

    void OnSettingsChanged() override;
    void OnHostEvent100000() override;

private:
    void UserControlChanged(Panko::UserControl& source) override;
    void FillPopup();
    double GetReferenceLevel() const;

    Widra::PopupControl& popup;
    Panko::LeftText& label;
    double absoluteElevation;
    LevelReference reference;
    std::optional<LevelReference> previousReference;
    double previousSegmentLevel = 0.0;
};

}  // namespace Utility
