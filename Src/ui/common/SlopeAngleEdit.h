#pragma once

#include "geometry/units/RiseDropUnit.h"
#include "host/dialogs/Edits.h"

namespace Kelvra {

/// The field in which the user reads and types the routing slope, in the current slope unit.
class SlopeAngleEdit : public Panko::TextEdit,
                       private Panko::TextEditObserver,
                       private IRiseDropUnitObserver {
public:
    SlopeAngleEdit(Panko::Panel& panel, int number);
    ~SlopeAngleEdit() override;

    /// Shows a slope in radians, without changing the routing slope.
    void SetAngle(double angle);

private:
    void TextEditChanged(Panko::TextEdit& source) override;
    void OnUnitChanged() override;

    RiseDropUnit slope;
};

}  // namespace Kelvra
