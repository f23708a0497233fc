/*
 * Drives the palette items that shift an edge, a terminal or an inline device, and checks how the
 * neighbours follow. Each test routes a small network by script, picks a point or an element, runs
 * an item and reads ports, lengths, tools and undo steps back from the model. Functions passed
 * along with a script run where it says "probe", so they see the state in the middle of a drag or
 * with a dialog open. Window, cursor constraint and switches last from one script to the next, so
 * tests that loop over cases set them back.
 */
#include "tests/editing/EditingScenario.h"
#include "tests/support/Screen.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using Testing::At;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Json;
using Testing::Near;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

const std::string Pipework = "choose 1 Pipework\nset Width 0.0889\n";

// The names defined as aliases below all mean this one class. They only give the groups of tests
// their own suite names, so a change here reaches all of them.
class OffsetActions : public Testing::EditingScenario {
protected:
    // Reads the palette as it stands, without the new pick that Offers() makes.
    static std::vector<std::string> Offered() { return Dump()["palette"]; }
    // The distance from a bend's corner to either of its ends. The ends of a right-angled bend lie
    // that distance times the square root of 2 apart, so a leg of 0.1 gives 0.1414. It needs a
    // bend of 90 degrees that lies level, as only the plan distance is taken.
    static double BendLeg()
    {
        return PortPosition(Elements("PBF").at(0), 0).PlanDistanceTo(PortPosition(Elements("PBF").at(0), 1)) /
               std::sqrt(2);
    }

    void RoutePipeLoop() { Run(Pipe({"0 0", "0 4", "5 4", "5 0"})); }
    /// The valve is #3.
    void RoutePipeWithValve() { Run(Pipe({"0 0", "6 0"}) + "tool PIL\nclick 3 0"); }
    /// The take-off is #4, and faces +y.
    void RouteDuctWithTakeOff() { Run(Route({"0 0", "5 0"}) + "tool DTOJ\nclick 3 0\nclick 3 2"); }
};

using OffsetEdge = OffsetActions;

TEST_F(OffsetEdge, TheBendsFollowAndTheLegsStretch)
{
    RoutePipeLoop();
    // While the cursor hovers, the band is drawn but no step is recorded yet. The click at (3, 6)
    // counts only across the edge, so the edge goes from y = 4 to y = 6, and the x of the click
    // does not matter.
    Run("pick 2 4\naction \"Offset Edge\"\nhover 2 5\nprobe\nclick 3 6", {[] {
            EXPECT_THAT(Status(), StartsWith("Enter Offset."));
            EXPECT_THAT(Dump()["feedback"]["rubberBand"].size(), testing::Gt(20u));
            EXPECT_THAT(UndoNames(), ElementsAre("Routing"));
        }});
    const double leg = BendLeg();
    // The side legs now run from y = 0 to the bends at y = 6, and the edge between them keeps its
    // length.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(6 - leg), Near(5 - 2 * leg), Near(6 - leg)));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 2.4)));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Move Edge"));
    EXPECT_EQ(Dump()["selection"], Json({1, 2, 3, 4, 5}));
}

TEST_F(OffsetEdge, StopsWhereTheLegsVanish)
{
    RoutePipeLoop();
    // At y = -3 the legs would have to turn round. The edge stops where both are used up, so their
    // straights are gone and the bends' own ends lie at (0, 0) and (5, 0).
    Run("pick 2 4\naction \"Offset Edge\"\nclick 2 -3");
    EXPECT_THAT(Tools(), ElementsAre("PBF", "PRS", "PBF"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 2.4)));
}

TEST_F(OffsetEdge, CarriesTakeOffsAndStretchesTheirBranchesWithinTheLengthLimit)
{
    RouteDuctWithTakeOff();
    // The branch starts at the take-off's end, y = 0.351, and reaches 1.351. Moved by -1.5, the
    // take-off ends at -1.149 while the branch's far end stays, so it must span 2.5. That is more
    // than one straight may have, hence 1.95 and 0.55.
    Run("tool Duct\nclick 3 0.351\npick 1 0\naction \"Offset Edge\"\nclick 1 -1.5");
    EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, -1.5, 2.4), At(5, -1.5, 2.4), At(3, 1.351, 2.4)));
    EXPECT_THAT(StraightLengths(),
                UnorderedElementsAre(Near(1.95), Near(1.95), Near(1.1), Near(1.95), Near(0.55)));
}

TEST_F(OffsetEdge, ALegCutBackPastATakeOffLetsItGo)
{
    Run(Route({"0 0", "6 0", "6 4"}) + "tool DTOJ\nclick 5 0\nclick 5 2");
    // The corner comes back from x = 6 to 4.8, so the first leg ends before the take-off at x = 5
    // and can no longer carry it.
    Run("pick 6 2\naction \"Offset Edge\"\nclick 4.8 2");
    EXPECT_EQ(UndoNames().back(), "Move Edge");
    EXPECT_THAT(Elements("DTOJ"), IsEmpty());
}

TEST_F(OffsetEdge, AFlexibleDuctFollowsWithOneEndOnly)
{
    // The duct is fixed to the straight's end at (1, 0). That end goes along to y = -1, while its
    // free end at (2, 0) stays.
    Run("press Circular\n" + Route({"0 0", "1 0"}) +
        "tool FD\nclick 1 0\npick 0.5 0\naction \"Offset Edge\"\nclick 0.5 -1");
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, -1, 2.4), At(2, 0, 2.4)));
}

TEST_F(OffsetEdge, ALockedEdgeIsNotOfferedAndALockedNeighbourStays)
{
    RoutePipeLoop();
    Run("select #1\nlock");
    EXPECT_THAT(Offers("0 1"), IsEmpty());

    // The locked leg #1 keeps its end at 4 - leg, while the bend goes up with the edge to 6 - leg.
    // Two more free ports show the gap, and the unlocked leg on the other side stretches as usual.
    Run(Drag("2 4", "Offset Edge", "2 6"));
    const double leg = BendLeg();
    EXPECT_THAT(FreePorts(),
                ElementsAre(At(0, 0, 2.4), At(0, 4 - leg, 2.4), At(0, 6 - leg, 2.4), At(5, 0, 2.4)));
}

TEST_F(OffsetEdge, NothingChangesWithoutAUsableOffset)
{
    RoutePipeLoop();
    // In turn: a cancel, a step back, a click on the picked point, which is an offset of 0, and an
    // offset of 100.1, which is turned down.
    for (const std::string input :
         {"hover 2 6\ncancel", "hover 2 6\nback", "hover 2 6\nclick 2 4", "click 2 104.1"})
        RunWithoutChange("pick 2 4\naction \"Offset Edge\"\n" + input);
    // Without an input plane the drag cannot start, so the script gives no click.
    RunWithoutChange("switch refuse-planes on\npick 2 4\naction \"Offset Edge\"");
}

TEST_F(OffsetEdge, TheLegsOfARunTurnedAHairKeepTheirBends)
{
    // Turned a hair, within what still faces, the edge's legs laid along y would miss their bends.
    RoutePipeLoop();
    // At 0.0005 degrees a point 5 from the origin moves by about 0.00004, so the pick at (2, 4)
    // still finds the edge.
    Run("select all\nrotate 0 0 0.0005\npick 2 4\naction \"Offset Edge\"\nclick 2 6\ncheck");
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Rotate", "Move Edge"));
    // Only the two ends of the route are open. A bend that lost its leg would add to the count.
    EXPECT_EQ(FreePortCount(), 2);
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(OffsetEdge, TheStraightsOfARunTurnedAHairStayJoined)
{
    // Turned a hair, the branch's straights each laid along y would end beside each other.
    Run(R"(choose Domain Ductwork
           set Elevation 2.4
           press Circular
           press "Start Routing"
           click 0 0
           press "Constant Slope Angle"
           set "Slope Angle" -2
           click 8 0
           press "Finish Routing"
           tool DTOJ
           click 1 0
           click 1 2
           )" +
        Route({"1 0.351", "1 3.351", "3 5.351"}) +
        R"(select all
           rotate 0 0 0.0004
           pick 1 1.72
           action "Offset Edge"
           click 0.9175 1.6912
           pick 0.9921 3.3432
           action "Offset Edge"
           click -1.48 3.3432
           check)");
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Create Duct Take-off", "Routing", "Rotate", "Move Edge",
                                         "Move Edge"));
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

// The turn of 0.003 degrees lifts the point at x = 2.5 by 2.5 * 0.0000524 = 0.000131, which is why
// the script picks the edge at y = 5.000131.
TEST_F(OffsetEdge, ATakeOffStillFacesAStraightThatIsStretchedOnATurnedRun)
{
    // Turned by the host, the leg keeps its side port in its own axes. Laid anew when it stretches, it
    // would turn the side port back by the angle, though the take-off sits near enough to its end to stay.
    Run(Pipework + "set Width 0.2\n" + Route({"5 0", "0 0", "0 5", "5 5"}) + R"(tool PTOJ
           click 0 0.45
           click -2 0.45
           cancel
           select all
           rotate 0 0 0.003
           pick 2.5 5.000131
           action "Offset Edge"
           click 2.5 5.6
           check)");
    EXPECT_EQ(UndoNames().back(), "Move Edge");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(OffsetEdge, TheCursorConstraintDecidesHowAnOffsetLeavesTheForbiddenBand)
{
    RoutePipeLoop();
    // For each constraint, leavesBand tells whether a drop at y = -3, where the legs cannot
    // follow, is still applied at a place that can be reached. allowsFree tells whether the plain
    // offset to y = 6 is applied.
    const struct {
        std::string constraint;
        bool leavesBand, allowsFree;
    } modes[]{
        {"0", true, true},     {"2", false, true},
        {"3", false, false},   {"4", false, true},
        {"7", false, false},   {"5 90", true, true},
        {"6 0", false, true},  {"9 1.5707963267948966", true, true},
        {"10 90", true, true},
    };
    for (const auto& [constraint, leavesBand, allowsFree] : modes) {
        SCOPED_TRACE(constraint);
        const std::string offset = "constraint " + constraint + "\npick 2 4\naction \"Offset Edge\"\nclick ";
        for (const auto& [target, applied] : {std::pair{"2 -3", leavesBand}, std::pair{"2 6", allowsFree}}) {
            if (!applied) {
                // The constraint is set back within the same script, as it would otherwise still
                // hold for the next row.
                RunWithoutChange(offset + target + "\nconstraint 0");
                continue;
            }
            Run(offset + target + "\nconstraint 0");
            EXPECT_EQ(UndoNames().back(), "Move Edge") << target;
            // Brings the loop back to y = 4, where the next script picks its edge.
            Run("undo");
        }
    }
    // Moving the edge out of the band ends as it does without a constraint: the legs are used up,
    // and the bends and the edge remain.
    Run(R"(constraint 5 90
           pick 2 4
           action "Offset Edge"
           click 2 -3)");
    EXPECT_THAT(Tools(), ElementsAre("PBF", "PRS", "PBF"));
}

TEST_F(OffsetEdge, IsOfferedOnTheAxisAndLeavesNoCopiesWhileThePaletteIsOpen)
{
    RoutePipeLoop();
    Run("pick 2 4");
    // ElementsAre also fixes the order, so a new palette item or another order fails here.
    EXPECT_THAT(Offered(), ElementsAre("Elevate Edge", "Offset Edge", "Insert Node"));
    EXPECT_EQ(Dump()["loose"], 0);

    Run("pick 0 0");
    EXPECT_THAT(Offered(), ElementsAre("Stretch"));
}

/// A menu command works while the user drags, and what it changed stays when the drag is accepted.
TEST_F(OffsetActions, AnEditFromTheMenuDuringTheDragIsKept)
{
    const std::string toGeneral =
        "menu \"Edit Selected Elements\"\nchoose Pipework/Layer General\npress OK\n";
    const auto layers = [] {
        std::vector<int> layers;
        for (const Json& element : Elements()) layers.push_back(element["layer"]);
        return layers;
    };

    RoutePipeLoop();
    // The command comes between the hover and the click, when the drag has already changed what is
    // shown. Accepting the drag must not bring back the elements as they were when it began.
    Run("select all\npick 2 4\naction \"Offset Edge\"\nhover 2 5\n" + toGeneral + "click 2 5");
    EXPECT_THAT(layers(), Each(1));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 2.4)));
    // The command is a step of its own, and it comes before the move that was accepted after it.
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Edit Selected Elements", "Move Edge"));

    Run("new");
    RoutePipeWithValve();
    // The same with a device, whose drag cuts the straights on both sides anew.
    Run("select all\npick #3\naction \"Move Inline\"\nhover 4 0\n" + toGeneral + "click 4 0");
    EXPECT_THAT(layers(), Each(1));
    EXPECT_THAT(PortPosition(Elements("PIL").at(0), 0), At(4, 0, 2.4));
}

using ElevateEdge = OffsetActions;

TEST_F(ElevateEdge, BetweenLevelBendsTheStraightRisesAlone)
{
    RoutePipeLoop();
    const std::string open = "pick 2 4\naction \"Elevate Edge\"\n";
    // Button 2 cancels and button 1 confirms. Confirming the height that the dialog opened with,
    // 2.4, must not record a step either.
    Run(open + "probe\npress 2\n" + open + "press 1",
        {[] { EXPECT_THAT(Testing::Screen::Item(4).value, Near(2.4)); }});
    EXPECT_THAT(TranscriptText(), HasSubstr("dialog: Elevate Edge\ncancelled"));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing"));

    const double leg = BendLeg();
    Run(open + "set 4 3\npress 1");
    // The level bends cannot follow, so they stay at 2.4 while the straight goes to 3. Each of its
    // two joints opens into a pair of free ports, which makes six with the ends of the route.
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(leg, 4, 2.4), At(leg, 4, 3), At(5 - leg, 4, 3),
                                         At(5 - leg, 4, 2.4), At(5, 0, 2.4)));
    EXPECT_EQ(UndoNames().back(), "Elevate Edge");
}

TEST_F(ElevateEdge, In3DTheRisersStretchAndCannotBeElevatedThemselves)
{
    Run(Pipework + R"(press "Start Routing"
                      click 0 0
                      click 2 0
                      press "Vertical Rise"
                      set Elevation 4
                      press OK
                      click 5 0
                      press "Finish Routing"
                      window 3d
                      pick 3 0 4
                      action "Elevate Edge"
                      hover 3.3 0 4.5
                      type Elevation 5
                      enter
                      pick 2 0 3)");
    // The typed 5 is the new height itself and not a rise above 4. With the first end still at 2.4
    // and no other port free, the riser must have stretched to meet the edge.
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 5)));
    EXPECT_THAT(Offered(), Not(Contains("Elevate Edge")));
}

using Terminals = OffsetActions;

TEST_F(Terminals, ALevelTerminalDragsItsLastLegAlong)
{
    Run(Pipe({"0 0", "4 0", "4 3"}) +
            "tool PFT\nclick 4 3\npick 4 3 #4\naction \"Move Terminal\"\nprobe\nclick 5 5",
        {[] { EXPECT_THAT(Status(), StartsWith("Enter Drag-to Point.")); }});
    EXPECT_THAT(Offered(), ElementsAre("Move Terminal"));
    EXPECT_THAT(PortPosition(Elements("PFT").at(0), 0), At(5, 5, 2.4));
    // The last leg shifts from x = 4 to x = 5 and takes the bend with it, and the first straight
    // stretches up to the bend's end at 5 - leg.
    EXPECT_THAT(PortPosition(Elements("PBF").at(0), 0), At(5 - BendLeg(), 0, 2.4));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4)));
    EXPECT_EQ(UndoNames().back(), "Move Terminal");
}

TEST_F(Terminals, AStraightIsInsertedWhereATerminalLeavesABend)
{
    // The last leg of 0.01 is shorter than the bend itself, so no straight follows and the route
    // ends at the bend's own port. The terminal is set there, one leg from the corner.
    Run(Pipe({"0 0", "4 0", "4 0.01"}));
    const std::string port = "4 " + std::to_string(BendLeg());
    Run("tool PFT\nclick " + port + "\npick " + port + " #3\naction \"Move Terminal\"\nclick 4 2");
    // The new straight comes last, as it is made by the move. It fills the gap from the bend's end
    // to y = 2.
    EXPECT_THAT(Tools(), ElementsAre("PRS", "PBF", "PFT", "PRS"));
    EXPECT_THAT(StraightLengths().back(), Near(2 - BendLeg()));
    EXPECT_EQ(FreePortCount(), 1u);
}

TEST_F(Terminals, TheTypedElevationIsAbsoluteOnAnUpperStory)
{
    // The story lies at 3 and the terminal 2.4 above it, so measured from "Project Zero" the
    // dialog must show 5.4. The 5 set afterwards is measured from there too, and the port ends up
    // at 5, not 8.
    Run(R"(story add 3
           story go 1
           tool DFT
           click 0 0
           pick #1
           action "Elevate Terminal"
           set 6 "Project Zero"
           probe
           set 4 5
           press 1)",
        {[] { EXPECT_THAT(Testing::Screen::Item(4).value, Near(5.4)); }});
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 5)));
    EXPECT_EQ(UndoNames().back(), "Elevate Terminal");
}

TEST_F(Terminals, In3DAHangingTerminalIsDraggedUnlessSeenFromAbove)
{
    Run(Pipework + R"(press "Start Routing"
                      click 0 0
                      click 3 0
                      press "Vertical Rise"
                      set Elevation 1
                      press OK
                      press "Finish Routing"
                      window 3d
                      tool PFT
                      click 3 0 1
                      pick #4
                      action "Elevate Terminal"
                      click 3.2 0.2 0.5
                      view 0 0 -1
                      pick #4)");
    // Only the height of the click at (3.2, 0.2, 0.5) is taken, so the terminal stays under the
    // riser. Seen along the vertical, the cursor could not give a height, and the palette offers
    // nothing.
    EXPECT_THAT(PortPosition(Elements("PFT").at(0), 0), At(3, 0, 0.5));
    EXPECT_EQ(FreePortCount(), 1u);
    EXPECT_THAT(Offered(), IsEmpty());
}

/// Escape, a step back or a refused plane, in the plan and in the 3D window, before or after the cursor
/// moved.
TEST_F(OffsetActions, AnEditThatIsGivenUpChangesNothing)
{
    // The device is #7, the terminals #8 and #12. The duct's first joint is at (1.95, -3).
    Run(Pipe({"0 0", "0 4", "5 4", "5 0"}) + "tool PIL\nclick 2 4\ntool PFT\nclick 5 0\n" +
        "choose Domain Ductwork\n" + Route({"0 -3", "5 -3"}) + "tool DFT\nclick 8 8");
    // An empty hover marks the items that ask by dialog in the plan. There is no cursor movement
    // to try for them, so the step back is left out as well.
    const struct {
        std::string window, pick, item, hover;
    } edits[]{
        {"plan", "1 4", "Offset Edge", "1 5"},          {"plan", "1 4", "Elevate Edge", ""},
        {"3d", "1 4 2.4", "Elevate Edge", "1 4 3"},     {"plan", "#7", "Move Inline", "3 4"},
        {"3d", "#7", "Move Inline", "3 4 2.4"},         {"plan", "#8", "Move Terminal", "6 1"},
        {"plan", "#12", "Elevate Terminal", ""},        {"3d", "#12", "Elevate Terminal", "8 8 3"},
        {"plan", "1.95 -3", "Move Connection", "3 -3"}, {"3d", "1.95 -3 2.4", "Move Connection", "3 -3 2.4"},
    };
    for (const auto& [window, pick, item, hover] : edits) {
        const std::string start = "window " + window + "\npick " + pick + "\naction \"" + item + "\"\n";
        const std::string moved = hover.empty() ? "" : "hover " + hover + "\n";
        RunWithoutChange(start + moved + "cancel");
        if (!moved.empty()) RunWithoutChange(start + moved + "back");
        // The switch must be turned off again, or the next row could not start its drag.
        RunWithoutChange("switch refuse-planes on\n" + start + "cancel\nswitch refuse-planes off");
        Run("window plan");
    }
}

using MoveInline = OffsetActions;

TEST_F(MoveInline, ATypedDistanceGoesTheWayOfTheLastMove)
{
    RoutePipeWithValve();
    // Kept so that only the changes are compared, as the device takes an unstated part of the 6.
    const std::vector<double> before = StraightLengths();
    // The hover from 2.9 to 2.7 is a move of 0.2 towards -x, and its sideways part does not count.
    // The typed 0.5 has no sign of its own and goes the same way, so the first straight loses 0.5
    // and the second gains it.
    Run("pick 2.9 0 #3\naction \"Move Inline\"\nhover 2.7 1\nprobe\ntype Distance 0.5\nenter",
        {[] { EXPECT_THAT(Testing::Screen::TrackerNumber("Distance"), Near(0.2)); }});
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(before[0] - 0.5), Near(before[1] + 0.5)));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(6, 0, 2.4)));
    EXPECT_EQ(UndoNames().back(), "Move Inline");
}

TEST_F(MoveInline, ADeviceStopsAtTheEndOfItsRun)
{
    RoutePipeWithValve();
    Run("pick #3\naction \"Move Inline\"\nclick 9 0");
    // The second straight is used up, and the device's own end takes its place at (6, 0).
    EXPECT_THAT(Tools(), ElementsAre("PRS", "PIL"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(6, 0, 2.4)));
}

TEST_F(MoveInline, ANeighbourIsNotTurnedAwayFromAnElementALittleOffItsLine)
{
    // The transition is turned a hair about its joint, within what still faces the straight beyond it.
    Run(R"(choose Domain Ductwork
           set Elevation 2.4
           tool DTF
           click 3 0
           tool DRS
           default connection "Simple Body"
           default MEP_StraightLength 2.7
           default angle 0
           click 3.3 0
           select #1
           rotate 3.3 0 0.0005)");
    // Slid along its own axis, it leaves the straight's line. Half a metre on, the straight turns within what
    // still faces; nearer the far end it would have to turn ever further, at the end across the duct.
    for (const std::string target : {"3.5 0", "5.5 0", "9 0"})
        Run("pick #1\naction \"Move Inline\"\nclick " + target);
    // Only the first drag is applied: it slides the transition by 0.5 and cuts the straight from
    // 2.7 to 2.2. The other two leave no trace, and the undo list holds a single "Move Inline".
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(2.2)));
    EXPECT_THAT(UndoNames(), ElementsAre("Create Duct Transition", "Create Duct", "Rotate", "Move Inline"));
}

TEST_F(MoveInline, TheStraightsOfATrayTurnedAHairKeepTheirSectionsSquare)
{
    // Laid along y after the first move, a straight keeps a width that was turned with the network; taken
    // into the run's frame, that width would be turned once more by the second.
    Run(R"(choose Domain Cabling
           press "Start Routing"
           click 0 0
           press "Constant Slope Angle"
           click 14 6
           click 14 12
           press "Finish Routing"
           tool CTJ
           click 14 9
           click 16 9
           tool CTF
           click 14 12
           select all
           rotate 0 0 0.0004
           pick 14.299937167798447 9.000099832613888 2.4
           action "Move Inline"
           click 14.318837167798447 9.043299832613888 2.3817
           window 3d
           pick 13.999914129459633 12.300097738138367 2.4
           action "Move Inline"
           click 13.999914129459633 10.986097738138367 2.4
           check)");
    EXPECT_THAT(UndoNames(),
                ElementsAre("Routing", "Create Cable Carrier Tee", "Create Cable Carrier Reducer", "Rotate",
                            "Move Inline", "Move Inline"));
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(MoveInline, ATeeTakesItsBranchAlong)
{
    Run(Pipe({"0 0", "6 0"}) + "tool PTJ\nclick 3 0\nclick 3 2");
    const std::string branch = "3 " + std::to_string(PortPosition(Elements("PTJ").at(0), 2).y);
    Run("tool Pipe\ndefault MEP_StraightLength 2\nclick " + branch + "\npick " + branch +
        " #3\naction \"Move Inline\"\nclick 4 1");
    // For the branch only x is compared, as it must follow the tee from 3 to 4, while its y
    // depends on the size of the fitting.
    EXPECT_THAT(FreePorts(),
                ElementsAre(At(0, 0, 2.4), At(6, 0, 2.4), testing::Field(&Kelvra::BasicPoint::x, Near(4))));
}

TEST_F(MoveInline, ACrossTakesBothItsBranchesAlong)
{
    Run(Pipe({"0 0", "6 0"}) + "tool PTJ\npart \"Pipe Cross\"\nclick 3 0\nclick 3 1\ncancel");
    const Json cross = Elements("PTJ").at(0);
    std::vector<double> branchEnds;
    for (const int branch : {2, 3}) {
        const double y = PortPosition(cross, branch).y;
        // Extends each branch by 2 away from the run, on the side its port faces: a port at y =
        // 0.1 would give 2.1, and one at -0.1 would give -2.1.
        branchEnds.push_back(y + std::copysign(2.0, y));
        Run(Pipe({fmt::format("3 {}", y), fmt::format("3 {}", branchEnds.back())}));
    }
    Run("pick #3\naction \"Move Inline\"\nclick 4 0");

    // Picked as a whole, the cross is dragged by its first port.
    const double x = PortPosition(Elements("PTJ").at(0), 2).x;
    // The first port lands on x = 4, and the branches lie as far from it as they did before the
    // move. The ends of the branches keep their y, so they were moved and not stretched.
    EXPECT_THAT(x, Near(4.0 + PortPosition(cross, 2).x - PortPosition(cross, 0).x));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(6, 0, 2.4), At(x, branchEnds[0], 2.4),
                                         At(x, branchEnds[1], 2.4)));
    EXPECT_EQ(UndoNames().back(), "Move Inline");
}

TEST_F(MoveInline, ATakeOffSlidesOntoTheNextStraight)
{
    RouteDuctWithTakeOff();
    // The hover goes back over the first straight before the click lands on the third, which
    // reaches from 3.9 to 5. The take-off must change hosts in both directions within one drag.
    Run("pick 3 0.351\naction \"Move Inline\"\nhover 1 0\nclick 4.5 1");
    const Json takeOff = Elements("DTOJ").at(0);
    EXPECT_THAT(PortPosition(takeOff, 0), At(4.5, 0.351, 2.4));
    // The take-off now sits on port 2 of the third straight, a side port that follows the two end
    // ports 0 and 1. The lengths stay as they were, as a take-off does not cut its host.
    EXPECT_EQ(takeOff["ports"][1]["partner"], Json({3, 2}));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.95), Near(1.95), Near(1.1)));
}

TEST_F(MoveInline, ATakeOffIsNotSlidOntoAJointThatNoStraightCanCarry)
{
    // The second and the third straight meet at x = 3.9.
    RouteDuctWithTakeOff();
    // The hover sets the direction to +x, and the typed 0.9 leads from 3 to exactly 3.9. A click
    // could miss the joint by a little, the typed distance does not.
    const std::string slideOntoJoint =
        "pick 3 0.351\naction \"Move Inline\"\nhover 4 1\ntype Distance 0.9\nenter";
    RunWithoutChange(slideOntoJoint);
    // Tried again with a duct on the take-off, as a branch that has to move along must not change
    // the outcome.
    Run("tool Duct\nclick 3 0.351");
    RunWithoutChange(slideOntoJoint);
    EXPECT_EQ(Elements("DTOJ").at(0)["ports"][1]["partner"], Json({2, 2}));
}

TEST_F(MoveInline, ATakeOffOnATurnedPipeKeepsItsSidePort)
{
    Run(Pipe({"0 0", "6 0"}) + R"(tool PTOJ
                                  click 3 0
                                  click 3 2
                                  cancel
                                  select all
                                  rotate 0 0 30
                                  pick #2
                                  action "Move Inline"
                                  click 2 1.2)");
    const Json takeOff = Elements("PTOJ").at(0);
    // After the turn of 30 degrees the click at (2, 1.2) lies 2 * cos 30 + 1.2 * sin 30 = 2.33
    // along the pipe, so the take-off slides back from 3 and must still be joined to the side
    // port.
    EXPECT_EQ(takeOff["ports"][1]["partner"], Json({1, 2}));
    EXPECT_EQ(UndoNames().back(), "Move Inline");
}

TEST_F(MoveInline, InPlanATakeOffOnTopSlidesWithoutAnInputPlane)
{
    Run(Route({"0 0", "5 0"}) + R"(window 3d
                                   tool DTOJ
                                   click 3 0 2.4
                                   click 3 0 4
                                   window plan
                                   pick #4
                                   action "Move Inline"
                                   click 1 1)");
    // The click at (1, 1) lies beside the duct, and only its x counts. The take-off keeps its
    // height on the duct, which the plan view cannot show.
    EXPECT_THAT(PortPosition(Elements("DTOJ").at(0), 1), At(1, 0, 2.551));
}

TEST_F(MoveInline, IsNotOfferedForABendALoneDeviceOrARunSeenEndOn)
{
    RoutePipeWithValve();
    Run(Route({"0 2", "2 2", "2 4"}) + "tool PIL\nclick 9 9");
    // The last script turns the view along x, the direction of the valve's run, so a move along it
    // could not be seen. It must stay last, as the 3D window and the view remain for whatever
    // follows.
    for (const std::string pick : {"pick #5", "pick #7", "window 3d\nview 1 0 0\npick #3"}) {
        Run(pick);
        EXPECT_THAT(Offered(), IsEmpty()) << pick;
    }
}

}  // namespace
