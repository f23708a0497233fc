#pragma once

#include "geometry/Tolerance.h"
#include "geometry/events/TNotifier.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kelvra {

/// How the user reads and types slopes.
enum class SlopeUnit : std::int32_t { PerFoot = 0, PerMille = 1, Percent = 2, Degrees = 3 };

class IRiseDropUnitObserver {
public:
    virtual ~IRiseDropUnitObserver() = default;
    virtual void OnUnitChanged() = 0;
};

/// Announces a change of the slope unit.
class RiseDropUnitNotifier : public TNotifier<IRiseDropUnitObserver> {
public:
    static RiseDropUnitNotifier& Get();
};

/// A slope, held as an angle in radians and shown in the one current slope unit.
class RiseDropUnit {
public:
    /// A number that names no unit selects degrees.
    static void SetCurrentUnit(SlopeUnit unit);

    double GetAngle() const { return angle; }
    /// Does not apply the limits.
    void SetAngle(double newAngle) { angle = newAngle; }
    /// In the current unit. Does not apply the limits.
    void SetValue(double value);
    /// In either order.
    void SetLimits(double a, double b);

    /// Reads the number at the start of the text, and keeps the slope within its limits.
    void Parse(std::string_view text);
    std::string Format() const;

    // A rise per foot is in metres.
    static double PerFootToAngle(double rise);
    static double AngleToPerFoot(double angle);
    static double PerMilleToAngle(double perMille);
    static double AngleToPerMille(double angle);
    static double PercentToAngle(double percent);
    static double AngleToPercent(double angle);

private:
    double angle = 0.0;
    double minimum = ToRadians(-89.0);
    double maximum = ToRadians(89.0);
};

}  // namespace Kelvra
