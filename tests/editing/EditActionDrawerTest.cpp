// The rubber band that an edit draws while the cursor moves: a spring from the start to the cursor.

#include "tests/editing/EditingScenario.h"

#include "editing/EditActionDrawer.h"
#include "geometry/HostCoords.h"
#include "standin/interaction/Feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Kelvra::BasicPoint;
using Testing::Near;

class EditActionDrawerTest : public Testing::EditingScenario {};

struct SpringRow {
    double length;
    double waveLength;
    int linesPerWave;
};

TEST_F(EditActionDrawerTest, TheSpringHasAWaveForEachTenthOfItsLengthAndAQuarterOfAWaveAcross)
{
    const SpringRow rows[] = {
        {2.0, 0.2, 10},    // a tenth of the length
        {0.5, 0.1, 10},    // a fifth, as a tenth would be shorter than 0.1 (the length is exact)
        {0.05, 0.05, 10},  // one wave
        {200.0, 20.0, 36}  // long waves are smoother
    };
    const BasicPoint start{1.0, 2.0, 2.4};
    const Kelvra::Vector3 along{0.0, 1.0, 0.0};
    for (const SpringRow& row : rows) {
        SCOPED_TRACE(row.length);
        const BasicPoint end = start + along * row.length;
        // The feedback is one shared object, so without this the lines of the row before would be
        // counted with this one's.
        Standin::Feedback::Get().ClearRubberBand();
        Editing::EditActionDrawer().DrawTracking(start, end);

        const Standin::Feedback::Drawing& lines = Standin::Feedback::Get().GetRubberBand();
        // Rounded, not cut off, as a quotient such as 0.5 / 0.1 need not come out as exactly 5 in
        // floating point.
        const int waves = static_cast<int>(std::lround(row.length / row.waveLength));
        // Stops the test on a mismatch, as front() and back() below need at least one line.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(waves * row.linesPerWave));
        EXPECT_EQ(Kelvra::ToPoint(lines.front().from).DistanceTo(start), 0.0);
        EXPECT_THAT(Kelvra::ToPoint(lines.back().to).DistanceTo(end), Near(0.0));

        double widest = 0.0;
        for (std::size_t line = 1; line < lines.size(); ++line) {
            EXPECT_EQ(lines[line].from, lines[line - 1].to);
            const Kelvra::Vector3 offset = Kelvra::ToPoint(lines[line].to) - start;
            // As the axis has length 1, the cross product's length is the distance from it,
            // whichever way the spring swings.
            widest = std::max(widest, offset.Cross(along).GetLength());
        }
        double peak = 0.0;
        // The corners need not hit the crest of the sine. With 10 lines a wave they lie 36 degrees
        // apart and reach sin 72 = 0.951 at most, so the first row swings out by 0.2 / 4 * 0.951 =
        // 0.0476; with 36 lines the ninth step reaches 1.
        for (int step = 1; step <= row.linesPerWave; ++step)
            peak = std::max(peak, std::sin(2.0 * std::numbers::pi * step / row.linesPerWave));
        EXPECT_THAT(widest, Near(row.waveLength / 4.0 * peak));
    }
}

TEST_F(EditActionDrawerTest, NoSpringIsDrawnFromAPointToItselfButTheStraightLineAlwaysIs)
{
    const BasicPoint point{1.0, 2.0, 2.4};
    Standin::Feedback::Get().ClearRubberBand();
    Editing::EditActionDrawer drawer;
    drawer.DrawTracking(point, point);
    EXPECT_TRUE(Standin::Feedback::Get().GetRubberBand().empty());

    // The band is still empty here, so the one line counted below comes from this call.
    drawer.Draw(point, point + Kelvra::Vector3{3.0, 0.0, 0.0});
    ASSERT_EQ(Standin::Feedback::Get().GetRubberBand().size(), 1u);
}

}  // namespace
