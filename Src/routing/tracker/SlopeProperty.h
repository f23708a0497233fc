#pragma once

#include "geometry/units/RiseDropUnit.h"
#include "routing/tracker/TProperty.h"

#include <string>

namespace Routing {

class TrackerBridge;

/// The text of the tracker's slope field. Whatever is typed is shown back in the current slope unit.
class SlopeProperty : public TProperty<std::string, TrackerBridge> {
public:
    explicit SlopeProperty(TrackerBridge& owner);

    std::string GetValue() const override { return slope.Format(); }
    void SetValue(const std::string& text, Trakka::ChangeKind kind) override;

    /// In radians.
    double GetSlope() const { return slope.GetAngle(); }
    /// Does not call the owner.
    void SetSlope(double angle);

private:
    Kelvra::RiseDropUnit slope;
};

}  // namespace Routing
