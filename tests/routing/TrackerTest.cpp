/*
 * Drives the routing tool through scripts and checks what the tracker shows, which field has the
 * focus and where the routed parts end. A shared helper opens a route at the origin, runs a test's
 * steps and finishes the route. What holds only while the route is open is checked by probes,
 * paired in order with the script's probe lines; the free ports are read after the finish.
 */
#include "tests/routing/RoutingScenario.h"
#include "tests/support/Screen.h"

#include <cmath>

namespace {

using namespace Testing::Screen;
using Testing::At;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;
using testing::Not;
using testing::UnorderedElementsAre;

/// Each route is a thin pipe from the origin, at the default elevation of 2.4.
class RoutingTracker : public Testing::RoutingScenario {
protected:
    // The steps run with the route already open and its first node at (0, 0, 2.4). They need no
    // newline at the end, because one is put before the finish.
    void RoutePipe(const std::string& script, Probes probes = {})
    {
        Run("choose 1 Pipework\nset Width 0.1\npress \"Start Routing\"\nclick 0 0 2.4\n" + script +
                "\npress \"Finish Routing\"",
            std::move(probes));
    }
};

TEST_F(RoutingTracker, ShowsTheSegmentBeingDrawn)
{
    // From (0, 4) to (3, 7) the segment goes 3 along x and 3 along y, so its length is the root of
    // 18 and its angle 45 degrees. The points give no height, so the elevation stays at 2.4.
    RoutePipe("click 0 4\nhover 3 7\nprobe", {[] {
                  EXPECT_THAT(TrackerLabels(),
                              ElementsAre("Distance:", "Angle:", "Elevation to current story:", "Slope:",
                                          "Construction method:"));
                  EXPECT_THAT(TrackerNumber("Distance"), Near(std::sqrt(18)));
                  EXPECT_THAT(TrackerNumber("Angle"), Near(45));
                  EXPECT_THAT(TrackerNumber("Elevation"), Near(2.4));
                  EXPECT_EQ(TrackerText("Construction"), "Constant Elevation");
              }});
}

TEST_F(RoutingTracker, TypedValuesPlaceTheNode)
{
    // This is both 2 sin 60° and 2 cos 30°, as well as the run of a rise of 1 at 30 degrees.
    // Length 2 at angle 60 from (4, 0) therefore ends at x = 4 + 1 and y = ±root3, with the hover
    // choosing the side. Elevation 5.4 is a rise of 3, which leaves a run of 4 from a length of 5.
    const double root3 = std::sqrt(3);
    const struct {
        const char* script;
        Kelvra::BasicPoint end;
    } routes[]{
        {"hover 0 1\ntype Length 2", {0, 2, 2.4}},
        {"type Length 3", {3, 0, 2.4}},
        {"hover 0 1\ntype Length 2\nenter\ntype Length 2", {0, 4, 2.4}},
        {"click 4 0\nhover 5 1\ntype Angle 60\ntype Length 2", {5, root3, 2.4}},
        {"click 4 0\nhover 5 -1\ntype Angle 60\ntype Length 2", {5, -root3, 2.4}},
        {"type Elevation 5.4\nhover 1 0\ntype Length 5", {4, 0, 5.4}},
        {"click 4 0\ntype Elevation 3.4\nhover 8 0\ntype Angle 30", {4 + root3, 0, 3.4}},
        {"type Slope 30\nhover 0 1\ntype Length 2", {0, root3, 3.4}},
        // A length below the rise grows to it, whichever way the direction is found.
        {"click 4 0\ntype Elevation 3.9\nhover 5 0\ntype Length 1", {4, 0, 3.9}},
        {"click 4 0\ntype Elevation 3.9\nhover 4 0\ntype Length 1", {4, 0, 3.9}},
        // An elevation entered while the cursor rests takes the cursor up with it, so the length includes the
        // rise.
        {"click 4 0\ntype Elevation 3.9\ntype Length 2.5", {6, 0, 3.9}},
        {"click 4 0\nset Elevation 3.9\ntype Length 2.5", {6, 0, 3.9}},
        // After a riser, with the cursor on the node, the length goes on the way the route came.
        {"click 0 4\ntype Construction \"Vertical Rise\"\nset Elevation 4\npress OK\ntype Length 2",
         {0, 6, 4}},
    };
    for (const auto& [script, end] : routes) {
        SCOPED_TRACE(script);
        // Without a new project the ports of earlier rows would still be there, and the match
        // below allows exactly two.
        Run("new reset");
        RoutePipe(script + std::string("\nenter"));
        EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, 0, 2.4), At(end.x, end.y, end.z)));
    }
}

TEST_F(RoutingTracker, InTheHeightPlaneATypedAngleTurnsUpOrDown)
{
    Run("window 3d");
    RoutePipe(R"(click 4 0 2.4
                 type "Construction method" "Height plane"
                 hover 5 0 1
                 type Angle 90
                 type Length 2
                 enter)");
    // The cursor at height 1 is below the node at 2.4, so the right angle turns down and the
    // length of 2 ends at 0.4.
    EXPECT_THAT(FreePorts(), Contains(At(4, 0, 0.4)));
}

TEST_F(RoutingTracker, ASlopedPipeHasNoAngleField)
{
    // The Angle field has the focus when the slope takes it away, and the focus is then on the
    // elevation, the next field in the list.
    RoutePipe("shortcut angle\npress 14\nset 21 -2\nprobe\nclick 5 0", {[] {
                  EXPECT_EQ(Item(16).caption, "Slope Angle");
                  EXPECT_THAT(TrackerLabels(), Not(Contains("Angle:")));
                  EXPECT_EQ(TrackerFocus(), "Elevation to current story:");
                  EXPECT_EQ(TrackerText("Slope"), "-2.0°");
              }});
    // A run of 5 at -2 degrees falls by 5 tan 2° = 0.174604, from 2.4 to 2.225396.
    EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, 0, 2.4), At(5, 0, 2.225396)));
    EXPECT_TRUE(Item(12).checked && Item(20).visible && !Item(21).visible);
}

TEST_F(RoutingTracker, TheAngleFieldComesBackToItsPlace)
{
    // Typing a slope checks item 14, the one that the test above presses. Once the elevation is
    // constant again, the angle must stand second, straight after the distance, and not at the end
    // of the list.
    RoutePipe("type Slope 1\nprobe\ntype Construction \"Constant Elevation\"\nprobe",
              {[] { EXPECT_TRUE(Item(14).checked); }, [] { EXPECT_EQ(TrackerLabels().at(1), "Angle:"); }});
}

TEST_F(RoutingTracker, ASlopeWithoutAnInputPlaneIsTakenBack)
{
    // Planes are allowed again before the finish, so the refusal meets the typed slope alone. The
    // blank in the text stands where a negative slope has its sign.
    RoutePipe("switch refuse-planes on\ntype Slope 5\nprobe\nswitch refuse-planes off", {[] {
                  EXPECT_EQ(TrackerText("Slope"), " 0.0°");
                  EXPECT_TRUE(Item(12).checked);
              }});
}

TEST_F(RoutingTracker, AShortcutEntersAFieldAndLeavesIt)
{
    // A shortcut moves straight from one field to another; the same shortcut given twice leaves
    // the field, and then no field has the focus.
    RoutePipe(
        "shortcut length\nprobe\nshortcut elevation\nprobe\nshortcut slope\nprobe\nshortcut slope\nprobe",
        {[] { EXPECT_EQ(TrackerFocus(), "Distance:"); },
         [] { EXPECT_EQ(TrackerFocus(), "Elevation to current story:"); },
         [] { EXPECT_EQ(TrackerFocus(), "Slope:"); }, [] { EXPECT_EQ(TrackerFocus(), ""); }});
}

TEST_F(RoutingTracker, OffersOnlyWhatIsPossible)
{
    EXPECT_THAT(
        RunFailing("press \"Start Routing\"\nclick 0 0\nclick 4 0\ntype Construction \"Width plane\""),
        HasSubstr("no command"));
    // The route so far is a riser alone, from the origin up to 5, and in that state the angle
    // cannot be typed.
    EXPECT_THAT(
        RunFailing(
            "press \"Start Routing\"\nclick 0 0\npress 13\nset 4 5\npress OK\nhover 3 0\ntype Angle 45"),
        HasSubstr("is disabled"));
}

using VerticalRiseDialog = RoutingTracker;

TEST_F(VerticalRiseDialog, TheHeightCanCountFromTheLastSegmentThatIsNoRiser)
{
    RoutePipe(R"(click 4 0
                 type Construction "Vertical Rise"
                 set Elevation 4
                 press OK
                 press "Vertical Rise"
                 choose 6 "Previous nonvertical segment"
                 probe
                 set Elevation 3
                 press OK)",
              {[] {
                  // The first riser goes from 2.4 to 4, so against the level segment before it the
                  // height reads 4 - 2.4 = 1.6. A height of 3 typed afterwards counts from 2.4 as
                  // well and ends at 5.4.
                  EXPECT_THAT(Item(4).value, Near(1.6));
                  EXPECT_EQ(Item(5).caption, "to Previous nonvertical segment");
              }});
    EXPECT_THAT(FreePorts(), Contains(At(4, 0, 5.4)));
}

TEST_F(VerticalRiseDialog, ARouteOfRisersAloneHasNoPreviousSegment)
{
    // With nothing but a riser behind it, the second dialog has its last entry disabled. The 9
    // typed before Cancel must not reach the route, which still ends at 4.
    RoutePipe("press 13\nset 4 4\npress OK\npress 13\nprobe\nset 4 9\npress Cancel",
              {[] { EXPECT_FALSE(Item(6).entries.back().enabled); }});
    EXPECT_THAT(FreePorts(), Contains(At(0, 0, 4)));
}

using JunctionDialog = RoutingTracker;

TEST_F(JunctionDialog, TheFirstKindIsPreselectedAndCancelInsertsNothing)
{
    RoutePipe("click 4 0");
    // The first pipe runs along x from 0 to 4, so the click at (2, 0) meets it midway and brings
    // up the dialog. A single tool in the project afterwards means that neither a junction nor the
    // second pipe was left behind.
    Run("press \"Start Routing\"\nclick 2 3\nclick 2 0\nprobe\npress Cancel\ncancel",
        {[] { EXPECT_EQ(Item(3).selected, 1); }});
    EXPECT_THAT(Tools(), ElementsAre("PRS"));
}

}  // namespace
