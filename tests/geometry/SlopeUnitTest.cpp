/*
 * Checks how typed slopes and measures become numbers, and how a slope is shown again. The current
 * slope unit is shared by RiseDropUnit objects, so each row sets it before parsing, and the last
 * one stays set after the test.
 */
#include "geometry/units/MeasureText.h"
#include "geometry/units/RiseDropUnit.h"
#include "host/core/Exceptions.h"

#include <gtest/gtest.h>

namespace Kelvra {
namespace {

TEST(Slopes, AreReadAndShownInTheCurrentUnit)
{
    // A quarter inch per foot is 0.25 / 12 = 1 / 48. A zero denominator reads as 0, -95 degrees is
    // held at -89, and a unit value outside the named ones works as degrees.
    const struct {
        SlopeUnit unit;
        const char* typed;
        double angle;
        const char* shown;
    } rows[] = {
        {SlopeUnit::Percent, "2", std::atan(0.02), " 2.0%"},
        {SlopeUnit::PerMille, "10 mm per m", std::atan(0.01), "  10 mm per m"},
        {SlopeUnit::PerFoot, "1/4", std::atan(1.0 / 48), "1/4\" per foot"},
        {SlopeUnit::PerFoot, "-1 1/2", -std::atan(1.0 / 8), "-1 1/2\" per foot"},
        {SlopeUnit::PerFoot, "0/0", 0.0, "0\" per foot"},
        {SlopeUnit::PerFoot, "1/0", 0.0, "0\" per foot"},
        {SlopeUnit::Degrees, "-95", ToRadians(-89), "-89.0°"},
        {static_cast<SlopeUnit>(7), "2", ToRadians(2), " 2.0°"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        RiseDropUnit::SetCurrentUnit(row.unit);
        RiseDropUnit slope;
        slope.Parse(row.typed);
        EXPECT_NEAR(slope.GetAngle(), row.angle, 1e-12);
        EXPECT_EQ(slope.Format(), row.shown);
        // The shown text, unit marks included, has to parse back to the same angle.
        slope.Parse(slope.Format());
        EXPECT_NEAR(slope.GetAngle(), row.angle, 1e-12);
    }
}

TEST(MeasureTexts, ReadTheirUnitOrGiveZero)
{
    // Lengths come out in metres, so 1.5 inches are 0.0381. A metre text that repeats its unit, "2
    // m", gives 0.
    const struct {
        const char* unit;
        const char* text;
        double value;
    } rows[] = {
        {"mm", "250", 0.25},     {"cm", "2.5 ", 0.025},
        {"m", "2 m", 0},         {"inch", "1 \t 1/2\"", 0.0381},
        {"degree", "45°", 45},   {"degree", "-45d", -45},
        {"degree", "1.2.3", 0},  {"radian", "1-2", 0},
        {"radian", "1.5r", 1.5}, {"m", "*****", MeasureText::NoValue},
        {"kg", "12A", 12},
    };
    for (const auto& row : rows) {
        MeasureText measure;
        measure.SetUnit(row.unit);
        measure.SetText(row.text);
        EXPECT_DOUBLE_EQ(measure.ToDouble(), row.value) << row.text;
    }
    EXPECT_THROW(MeasureText().SetUnit("feet"), VM::IllegalArgumentException);
}

}  // namespace
}  // namespace Kelvra
