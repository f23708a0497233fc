#include "tests/routing/RouteEndsScenario.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using namespace testing;
using Testing::At;
using Testing::Json;
using Testing::Near;

const std::string Finish = "press \"Finish Routing\"\n";

class StartFromPort : public Testing::RouteEndsScenario {
protected:
    /// With the first leg out of the device's port at (0.3, 0) waiting.
    const std::string atDevice = "tool DIL\nclick 0 0\n" + Click({"0.3 0"});
    const std::string atTerminal = "tool DFT\nclick 0 0\n" + Click({"0 0"});
};

TEST_F(StartFromPort, AStandardAngleGivesABendAndAStraightFromWhichTheRouteGoesOn)
{
    for (const std::string window : {"plan", "3d"}) {
        SCOPED_TRACE(window);
        Restart();
        Run("tool DIL\nclick 0 0\nwindow " + window + "\n" + Route({"0.3 0 2.4", "0.8 1 2.4", "0.8 2 2.4"}));

        ASSERT_THAT(Tools(), ElementsAre("DIL", "DBF", "DRS"));
        EXPECT_THAT(PortPosition(Elements()[1], 1), At(0.8, 0.5, 2.4));
        EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(0.8, 2, 2.4)));
    }
}

TEST_F(StartFromPort, TheFirstLegIsOutlinedOnlyAtAStandardAngle)
{
    std::vector<std::size_t> lineCounts;
    const auto count = [&] { lineCounts.push_back(Dump()["feedback"]["rubberBand"].size()); };

    Run(atDevice + "hover 0.8 2\nprobe\nhover 0.9 2\nprobe\ncancel", {count, count});

    EXPECT_THAT(lineCounts, ElementsAre(Ge(24U), Le(2U)));
}

TEST_F(StartFromPort, ClicksThatLeadNowhereAskAgain)
{
    // On the port, straight behind it, and closer than a bend reaches.
    Run(atDevice + "click 0.3 0\nclick -3 0\nclick 0.4 0.2\nclick 2 0\n" + Finish);

    EXPECT_THAT(Tools(), ElementsAre("DIL", "DRS"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(2, 0, 2.4)));
}

TEST_F(StartFromPort, SteppingBackRemovesWhatWasMadeAndThenEndsTheTool)
{
    // Back out of the input loop, then past a bend at an odd angle.
    Run(atDevice + "click 0.8 2\nback\nclick 3 2\nback\nclick 2 0\n" + Finish);
    EXPECT_THAT(Tools(), ElementsAre("DIL", "DRS"));

    Run(Click({"0 0", "-3 2"}) + "back\nback\n" + Click({"0 0"}) + "set Width 0.3\nclick -3 2\ncancel");
    EXPECT_THAT(Tools(), ElementsAre("DIL", "DRS"));
}

TEST_F(StartFromPort, AnotherSizeGetsOneTransitionAndThePortsOwnSizeNone)
{
    Run(atDevice + "set Width 0.2\nset Width 0.4\nclick 2 0\n" + Finish);
    ASSERT_THAT(Tools(), ElementsAre("DIL", "DTF", "DRS"));
    EXPECT_THAT(PortSize(Elements()[1], 1), Sized(0.4, 0.3));

    Run(Click({"0 0"}) + "set Width 0.2\nset Width 0.5\nclick -1 0\n" + Finish);
    EXPECT_THAT(Elements("DTF"), SizeIs(1));
}

// Such a port is what an imported port record without sizes gives.
TEST_F(StartFromPort, APortWithoutASizeLeavesTheRouteItsOwnAndATransitionBridgesThem)
{
    const std::string sizeless = "tool DIL\ndefault MEP_NumConnectionData[2][12] 0\n"
                                 "default MEP_NumConnectionData[2][13] 0\nclick 0 0\n";
    Run(sizeless + Click({"0.3 0", "3 0", "3 2"}) + Finish + "check");

    ASSERT_THAT(Tools(), ElementsAre("DIL", "DTF", "DRS", "DBF", "DRS"));
    EXPECT_THAT(PortSize(Elements()[1], 1), Sized(0.5, 0.3));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(3, 2, 2.4)));
    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));

    // That transition is all there is to step back over, and the route goes on at its own size.
    Restart();
    Run(sizeless + Click({"0.3 0"}) + "back\n" + Click({"1 1", "2.5 1"}) + Finish);
    ASSERT_THAT(Tools(), ElementsAre("DIL", "DRS"));
    EXPECT_THAT(PortSize(Elements()[1], 0), Sized(0.5, 0.3));
}

// The route repeats the straight, whose section is a point and so shows no width of its own.
TEST_F(StartFromPort, AStraightWithoutASizeIsJoinedToTheRouteByATransition)
{
    Run("tool DRS\n"
        "default MEP_NumConnectionData[1][12] 0\ndefault MEP_NumConnectionData[1][13] 0\n"
        "default MEP_NumConnectionData[2][12] 0\ndefault MEP_NumConnectionData[2][13] 0\n"
        "click 0 0\ncancel\n" +
        Click({"1 0", "3 0", "3 2"}) + Finish + "check");

    ASSERT_THAT(Tools(), ElementsAre("DRS", "DTF", "DRS", "DBF", "DRS"));
    EXPECT_THAT(PortSize(Elements()[1], 1), Sized(0.5, 0.3));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(3, 2, 2.4)));
    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
}

TEST_F(StartFromPort, ATransitionBehindABendIsMeasuredAgainstTheBend)
{
    // The bend of 45 degrees is 0.3 wide, so going back to the device's 0.5 needs a second transition.
    Run(atDevice + "set Width 0.3\nclick 2.6 2\nset Width 0.4\nset Width 0.5\n" +
        "click 2.812132034356 2.087867965644\n" + Finish);

    ASSERT_THAT(Tools(), ElementsAre("DIL", "DTF", "DBF", "DTF", "DRS", "DRS"));
    EXPECT_THAT(PortSize(Elements()[3], 1), Sized(0.5, 0.3));
    EXPECT_EQ(FreePortCount(), 2U);
}

TEST_F(StartFromPort, ABendThatTurnsUpLiesFlushOnItsPortAndCanBeTurnedPlumb)
{
    Run(atDevice + "set Elevation 5\nclick 3 0\n" + RiseTo("4") + Finish);

    ASSERT_THAT(Tools(), ElementsAre("DIL", "DBF", "DBF", "DRS"));
    EXPECT_THAT(PortSize(Elements()[1], 0), Sized(0.3, 0.5));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(0.8, 0, 4)));
}

TEST_F(StartFromPort, ARiseThatTheBendAloneMakesGoesOnFromTheBend)
{
    Run("tool DIL\ndefault shape round\nclick 0 0\n" + Click({"0.3 0"}) + "set Elevation 5\nclick 3 0\n" +
        RiseTo("2.7") + RiseTo("4") + Finish);

    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(0.8, 0, 4)));
}

// The bend that turns the sloped port plumb already passes 2.7, and its outlet points up: the route leaves
// that by a quarter turn, not by a level leg from the outlet's centre.
TEST_F(StartFromPort, ARiseThatTheBendAloneMakesIsLeftByAQuarterTurn)
{
    Run("tool DIL\ndefault shape round\nclick 0 0\n" + Click({"0.3 0"}) + "set Elevation 5\nclick 3 0\n" +
        RiseTo("2.7") + "click 3 3\nclick 0.8 3\nclick 3 3\n" + Finish + "check\n");

    EXPECT_THAT(Tools(), ElementsAre("DIL", "DBF", "DBF", "DBF", "DRS", "DRS", "DBF", "DRS"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(3, 3, 3.4)));
    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
}

TEST_F(StartFromPort, AVerticalPortIsLeftByTheQuarterTurnThatTheUserPointsAt)
{
    for (const std::string window : {"plan", "3d"}) {
        SCOPED_TRACE(window);
        Restart();
        Run("tool DFT\nclick 0 0\nwindow " + window + "\n" + Click({"0 0 2.4", "3 0 2.4"}) +
            "back\nclick 0 -3 2.4\nclick 0 -2 2.6\n" + Finish);

        EXPECT_THAT(Tools(), ElementsAre("DFT", "DBF", "DRS"));
        EXPECT_THAT(FreePorts(), ElementsAre(At(0, -2, 2.6)));
    }
}

// Which of the two bends that turn a sloped port level goes ahead turns on the side to which the port's width
// points, seen up the slope, and not on the way the port slopes: each case has the bend ahead on its other
// side.
TEST_F(StartFromPort, ASlopedPortIsLeftByTheBendThatGoesWhereTheUserPoints)
{
    const double angle = Kelvra::Pi / 18.0;
    for (const double slope : {1.0, -1.0})
        for (const double width : {1.0, -1.0}) {
            SCOPED_TRACE(fmt::format("slope {}, width {}", slope, width));
            Restart();
            const Json port = {
                {"id", "t"},
                {"at", {4, 0, 3}},
                {"dir", {std::cos(angle), 0, slope * std::sin(angle)}},
                {"width", {0, width, 0}},
                {"params", Json::array({Json::array({"Pset_DistributionPortDuct.PortNumber", 1}),
                                        Json::array({"MEPPortDuct.ProfileShape", "Rectangular"}),
                                        Json::array({"MEPPortDuct.NominalWidth", 0.4}),
                                        Json::array({"MEPPortDuct.NominalHeight", 0.2})})}};
            const Json terminal = {
                {"at", {4, 0, 3}},
                {"params", Json::array({Json::array({"MEP_Proxy.Type", "Duct Flow Terminal"}),
                                        Json::array({"MEP_Proxy.3DScript", "box 0 -0.2 -0.1 0.3 0.2 0.1"})})},
                {"ports", Json::array({port})}};
            WriteFile("terminal.json", Json::array({terminal}).dump());

            Run("import terminal.json\nset Width 0.4\nset Height 0.2\n" + Click({"4 0 3", "7 0", "10 0"}) +
                Finish);

            ASSERT_THAT(Elements("DBF"), SizeIs(1));
            EXPECT_NEAR(Elements("DBF")[0]["parameters"]["MEP_BendAngle"].get<double>(), 10.0, 1e-4);
            ASSERT_THAT(FreePorts(), SizeIs(1));
            EXPECT_THAT(FreePorts()[0].x, Near(10.0));
        }
}

TEST_F(StartFromPort, AVerticalPortRisesOnlyTheWayItFaces)
{
    Run(atTerminal + "set Width 0.3\n" + RiseTo("1") + RiseTo("4") + "click 2 0\n" + Finish);

    EXPECT_THAT(AlertTexts(),
                ElementsAre("Cannot perform vertical rise because of potential inconsistencies!"));
    EXPECT_THAT(Tools(), ElementsAre("DFT", "DTF", "DRS", "DBF", "DRS"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(2, 0, 4)));
}

TEST_F(StartFromPort, GivingUpAtAVerticalPortLeavesNothing)
{
    Run(atTerminal + "press \"Vertical Rise\"\npress Cancel\n" + Click({"0 0"}) + Finish + Click({"0 0"}) +
        "back");

    EXPECT_THAT(Tools(), ElementsAre("DFT"));
}

TEST_F(StartFromPort, WhatAnotherUserHasReservedEndsTheTool)
{
    for (const std::string tool : {"DIL", "DRS", "FD"}) {
        SCOPED_TRACE(tool);
        Restart();
        Run("switch shared-project on\nuser 2\ntool " + tool + "\nclick 0 0\nuser 1\n" + Click({"0 0"}) +
                "probe",
            {[] { EXPECT_FALSE(IsInputWaiting()); }});
    }
}

using OneStepStart = StartFromPort;

TEST_F(OneStepStart, AClickOnAnotherPortMakesTheWholeConnection)
{
    struct Case {
        std::string target;
        std::string point;
        std::size_t bends;
    };
    const std::vector<Case> cases{
        {"tool DIL", "4 0", 0},
        {"tool DIL", "4 2", 2},
        {"tool DIL\ndefault angle 90", "4 0", 2},
        {"tool DIL\ndefault level 4", "4 0", 2},
        {"tool DRS", "4 0", 0},
        {"tool DRS", "4 2", 2},
        {"tool DRS\ndefault angle 90\ndefault width 0.3", "4 0", 1},
    };
    for (const auto& [target, point, bends] : cases) {
        SCOPED_TRACE(target + " at " + point);
        Restart();
        Run("tool DIL\nclick 0 0\n" + target + "\nclick " + point + "\n" + Click({"0.3 0", point}));

        EXPECT_THAT(AlertTexts(), IsEmpty());
        EXPECT_THAT(Elements("DBF"), SizeIs(bends));
        EXPECT_EQ(FreePortCount(), 2U);
    }
}

TEST_F(OneStepStart, ARefusalEndsTheTool)
{
    const std::string device = "tool DIL\nclick 0 0\n";
    ExpectRefused({
        {device + "default width 0.3\nclick 4 0", Click({"0.3 0", "4 0"}), "width or height mismatch"},
        {device + "default connection Flanged\nclick 4 0", Click({"0.3 0", "4 0"}),
         "connection type mismatch"},
        // Behind the port; too close for two bends; a tilted run.
        {device + "click -4 0", Click({"0.3 0", "-3.7 0"}), Inconsistent},
        {device + "click 0.5 0.4", Click({"0.3 0", "0.5 0.4"}), "Cannot connect"},
        {device + "default level 4\nclick 4 2", Click({"0.3 0", "4 2"}), "Cannot connect"},
        // To a segment: behind the port; with a first bend that sits crosswise; of another connection type.
        {device + "tool DRS\nclick -4 0", Click({"0.3 0", "-3 0"}), Inconsistent},
        {device + "tool DRS\ndefault level 4\nclick 4 0", Click({"0.3 0", "4 0"}), Inconsistent},
        {device + Route({"4 0", "5 0"}), Click({"0.3 0", "4 0"}), "connection types are different"},
    });
}

using StartFromSegment = StartFromPort;

TEST_F(StartFromSegment, TheSegmentIsStretchedOrCutBackToMeetTheRoute)
{
    Run(Route({"0 0", "1.5 0"}) + Route({"1.5 0"}));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5)));

    Run(Route({"1.5 0", "1.5 2"}) + Route({"0 0", "-1 0"}));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.95), Near(1.5), Near(0.05)));
    EXPECT_THAT(FreePorts(), ElementsAre(At(1.5, 2, 2.4), At(-1, 0, 2.4)));
}

TEST_F(StartFromSegment, ASegmentThatTheFirstBendTakesUpGivesWayToIt)
{
    Run(Route({"0 0", "0 2", "1 2"}) + Route({"1 2", "1 4"}));

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DBF", "DBF", "DRS"));
    EXPECT_EQ(FreePortCount(), 2U);
}

TEST_F(StartFromSegment, ABendThatReachesUpToATakeOffLeavesItsSegmentStanding)
{
    Run(Route({"0 0", "1.5 0"}) + "set Width 0.2\n" + Click({"1 -2", "1 0"}) +
        "choose 3 2\npress OK\nclick 1 -2\n");

    Run(Route({"1.5 0", "1.5 2"}));

    EXPECT_THAT(StraightLengths().front(), Near(1.0));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(1, -2, 2.4), At(1.5, 2, 2.4)));
}

TEST_F(StartFromSegment, TakeOffsStayOnTheSegmentThatTheRouteContinues)
{
    // A placed duct from (0, 0) to (4, 0) with a take-off, continued at either end, and turned off at an end
    // too close to the take-off for the bend, which ends the route where it began.
    struct Case {
        double takeOff;
        std::string route;
        Matcher<std::vector<double>> lengths;
    };
    const std::vector<Case> cases{
        {2.0, Route({"0 0", "-3 0"}), ElementsAre(Near(3.95), Near(1.95), Near(1.1))},
        {3.0, Route({"4 0", "6 0"}), ElementsAre(Near(4.95), Near(1.05))},
        {3.8, Click({"4 0", "4 2"}), ElementsAre(Near(4.0))},
    };
    for (const auto& [takeOff, route, lengths] : cases) {
        SCOPED_TRACE(route);
        Restart();
        const std::string at = std::to_string(takeOff);
        Run("tool DRS\ndefault MEP_StraightLength 4\nclick 0 0\ntool DTOJ\nclick " + at + " 0\nclick " + at +
            " 2\n" + route + "check");

        EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
        EXPECT_THAT(StraightLengths(), lengths);
        const Json duct = Elements("DRS").front();
        EXPECT_THAT(PortPosition(duct, 2), At(takeOff, 0.251, 2.4));
        EXPECT_LT(PortPosition(duct, 0).x, takeOff);
        EXPECT_GT(PortPosition(duct, 1).x, takeOff);
    }
}

TEST_F(StartFromSegment, ATakeOffRightAtTheClickedEndLeavesTheRouteToStartFreely)
{
    // Nothing of the duct lies between its end and the take-off there, so there is nothing to repeat and no
    // room for a corner: the route starts at the end without joining it, and the duct stays as it was.
    for (const std::string to : {"6 0", "-0.1 -1.4"}) {
        SCOPED_TRACE(to);
        Restart();
        Run("tool DRS\ndefault MEP_StraightLength 4\nclick 0 0\ntool DTOJ\nclick 4 0\nclick 4 2\n" +
            Route({"4 0", to}) + "check");

        EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
        const Json duct = Elements("DRS").front();
        EXPECT_THAT(PortPosition(duct, 1), At(4, 0, 2.4));
        EXPECT_THAT(PortPosition(duct, 2), At(4, 0.251, 2.4));
        EXPECT_THAT(FreePorts(), Contains(At(4, 0, 2.4)).Times(2));
    }
}

}  // namespace
