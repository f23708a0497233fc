#include "geometry/units/RiseDropUnit.h"

#include "geometry/services/IndexedStrings.h"
#include "geometry/units/MeasureText.h"
#include "host/dialogs/NumberFormat.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kelvra {
namespace {

constexpr int UnitLabelList = 6024;
constexpr double MetresPerFoot = 0.3048;

struct UnitRow {
    double (*toAngle)(double);
    double (*toValue)(double);
    int decimals;
};

/// In the order of SlopeUnit, which is also that of the labels.
constexpr UnitRow Units[] = {
    {&RiseDropUnit::PerFootToAngle, &RiseDropUnit::AngleToPerFoot, 0},
    {&RiseDropUnit::PerMilleToAngle, &RiseDropUnit::AngleToPerMille, 0},
    {&RiseDropUnit::PercentToAngle, &RiseDropUnit::AngleToPercent, 1},
    {&ToRadians, &ToDegrees, 1},
};

SlopeUnit currentUnit = SlopeUnit::Degrees;

const UnitRow& CurrentRow()
{
    return Units[static_cast<int>(currentUnit)];
}

}  // namespace

RiseDropUnitNotifier& RiseDropUnitNotifier::Get()
{
    static RiseDropUnitNotifier notifier;
    return notifier;
}

void RiseDropUnit::SetCurrentUnit(SlopeUnit unit)
{
    currentUnit = unit >= SlopeUnit::PerFoot && unit <= SlopeUnit::Degrees ? unit : SlopeUnit::Degrees;
    RiseDropUnitNotifier::Get().Broadcast(&IRiseDropUnitObserver::OnUnitChanged);
}

void RiseDropUnit::SetValue(double value)
{
    angle = CurrentRow().toAngle(value);
}

void RiseDropUnit::SetLimits(double a, double b)
{
    minimum = MinValue(a, b);
    maximum = MaxValue(a, b);
}

void RiseDropUnit::Parse(std::string_view text)
{
    MeasureText number;
    number.SetText(text.substr(0, text.find_first_not_of("0123456789/. -")));
    if (currentUnit == SlopeUnit::PerFoot) number.SetUnit("inch");
    SetValue(number.ToDouble());
    angle = std::clamp(angle, minimum, maximum);
}

std::string RiseDropUnit::Format() const
{
    const double value = CurrentRow().toValue(angle);
    const std::string number = currentUnit == SlopeUnit::PerFoot
                                   ? PankoDoubleToStringUnit(value, Panko::LengthUnit::Inch)
                                   : fmt::format("{:4.{}f}", value, CurrentRow().decimals);
    return number + LoadIndexedString(UnitLabelList, static_cast<int>(currentUnit) + 1);
}

double RiseDropUnit::PerFootToAngle(double rise)
{
    return std::atan(rise / MetresPerFoot);
}

double RiseDropUnit::AngleToPerFoot(double angle)
{
    return std::tan(angle) * MetresPerFoot;
}

double RiseDropUnit::PerMilleToAngle(double perMille)
{
    return std::atan(perMille / 1000.0);
}

double RiseDropUnit::AngleToPerMille(double angle)
{
    return std::tan(angle) * 1000.0;
}

double RiseDropUnit::PercentToAngle(double percent)
{
    return std::atan(percent / 100.0);
}

double RiseDropUnit::AngleToPercent(double angle)
{
    return std::tan(angle) * 100.0;
}

}  // namespace Kelvra
