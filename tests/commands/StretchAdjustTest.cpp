#include "tests/commands/EditScenario.h"

namespace {

using testing::ElementsAre;
using Testing::Json;
using Testing::Near;

class Stretch : public Testing::EditScenario {
protected:
    /// #1 to #3, a metre each from the origin.
    static std::string ThreeDucts() { return Straight(0, 0, 1) + Straight(1, 0, 1) + Straight(2, 0, 1); }
    /// The bend #1, whose port 1 is at (0.5, 0.5), and the duct #2 from there to (0.5, 1.5).
    static std::string BendAndDuct() { return "tool DBF\nclick 0 0\n" + Straight(0.5, 0.5, 1); }
};

TEST_F(Stretch, TheStraightsOnBothSidesFollowAMovedOne)
{
    Edit(ThreeDucts() + "stretch 0.9 -1 2.1 1 0.4 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.4), Near(1), Near(0.6)));
    EXPECT_EQ(FreePortCount(), 2);
    EXPECT_EQ(UndoNames().back(), "Stretch");

    Edit("stretch 1.3 -1 3.1 1 2 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.95), Near(1), Near(0.6), Near(1.45)));
    EXPECT_EQ(FreePortCount(), 2);
}

TEST_F(Stretch, StraightsThatAreRunOverGo)
{
    Edit(ThreeDucts() + "stretch -1 -1 1.1 1 1.5 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1), Near(0.5)));
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 3));

    // Pushed past the free end of a run, the moved duct leaves nothing of it uncovered.
    Edit("new\n" + ThreeDucts() + "stretch 0.9 -1 2.1 1 -1.5 0");
    EXPECT_TRUE(Element(1).is_null());
    EXPECT_THAT(Port(2, 0), InPlan(-0.5, 0));
    EXPECT_EQ(FreePortCount(), 2);

    // A branch on that run keeps it, rather than hang on a take-off that has lost its duct.
    Edit("new\n" + ThreeDucts() + TakeOff(0.5) + Branch(0.5) + "stretch 0.9 -1 2.1 1 -1.5 0");
    EXPECT_THAT(Neighbours(4), ElementsAre(5, 1));
}

// The duct in the middle is pulled down past the one below it, which goes, so that the moved duct ends at the
// bend; at its other end it still holds the duct above, which only the closing of that gap lets go of.
TEST_F(Stretch, ADuctJoinedAtBothEndsAlsoGivesWayWhereItRanOverTheRun)
{
    Edit(BendAndDuct() + Straight(0.5, 1.5, 1) + Straight(0.5, 2.5, 1) + "stretch 0 1.45 1 2.55 0 -1.2");
    EXPECT_TRUE(Element(2).is_null());
    EXPECT_THAT(Port(3, 0), InPlan(0.5, 0.5));
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 3));
    EXPECT_EQ(FreePortCount(), 2);

    // Where the duct above is another user's, the moved duct reaches back to it as well.
    Edit("new\ntool DBF\nclick 0 0\n" + Straight(0.5, 0.5, 0.6) + Straight(0.5, 1.1, 0.6) +
         Straight(0.5, 1.7, 0.6) + "select #4\nreserve 7\nstretch 0 1.05 1 1.75 0 -0.65");
    EXPECT_TRUE(Element(2).is_null());
    EXPECT_THAT(Port(3, 0), InPlan(0.5, 0.5));
    EXPECT_THAT(Port(3, 1), InPlan(0.5, 1.7));
    EXPECT_THAT(Neighbours(3), ElementsAre(1, 4));
}

TEST_F(Stretch, AGapAtAFittingIsBridgedUnlessItIsTooShort)
{
    Edit(BendAndDuct() + "stretch 0 0.4 1 2 0 0.7");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1), Near(0.7)));
    EXPECT_EQ(FreePortCount(), 2);

    Edit("new\ntool DBF\ndefault connection Flanged\ntool DRS\ndefault connection Flanged\n" + BendAndDuct() +
         "stretch 0 0.4 1 2 0 0.001");
    EXPECT_EQ(Elements().size(), 2);
    EXPECT_EQ(FreePortCount(), 4);
}

TEST_F(Stretch, BesideAnotherUsersDuctTheMovedOneGivesWayWithinTheLengthLimit)
{
    const std::string start = "new\n" + ThreeDucts() + "select #3\nreserve 7\n";
    Edit(start + "stretch -1 -1 2.1 1 -0.5 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1), Near(1.5), Near(1)));
    EXPECT_EQ(FreePortCount(), 2);

    Edit(start + "stretch -1 -1 2.1 1 -1 0");
    EXPECT_EQ(FreePortCount(), 4);

    Edit(start + "stretch -1 -1 1.1 1 1.5 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(0.5), Near(1)));
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 3));

    // Joined at both ends, the moved duct reaches back to the other user's duct that it left, while the duct
    // that it ran into gives way.
    Edit("new\n" + ThreeDucts() + "select #1\nreserve 7\nstretch 0.9 -1 2.1 1 0.4 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1), Near(1.4), Near(0.6)));
    EXPECT_EQ(FreePortCount(), 2);
}

// A straight of duct may be 1.95 long and one of pipe 6, whichever domain the routing palette shows.
TEST_F(Stretch, TheMovedStraightGivesWayWithinTheLengthLimitOfItsOwnDomain)
{
    const std::tuple<const char*, const char*, double, std::size_t> cases[] = {
        {"DRS", "Pipework", 2.5, 4},
        {"PRS", "Ductwork", 2.5, 2},
        {"PRS", "Ductwork", 6.5, 4},
    };
    for (const auto& [tool, palette, newLength, freePorts] : cases) {
        SCOPED_TRACE(fmt::format("{} with the palette on {}, to be {} long", tool, palette, newLength));
        Edit(fmt::format("new\nchoose Domain {}\n", palette) + Straight(0, 0, 1, 0, tool) +
             Straight(1, 0, 1, 0, tool) + "select #2\nreserve 7\n" +
             fmt::format("stretch -1 -1 1.1 1 {} 0", 1 - newLength));
        EXPECT_EQ(FreePortCount(), freePorts);
    }
}

TEST_F(Stretch, ThePlanStretchesOnlyWhatItShowsOfTheStories)
{
    Edit("story add 3\nstory go 1\n" + ThreeDucts() + "story go 0\nstretch 0.9 -1 2.1 1 0.4 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1), Near(1), Near(1)));
    EXPECT_THAT(UndoNames().back(), testing::StartsWith("Create"));

    Edit("window 3d\nstretch 0.9 -1 2.1 1 0.4 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.4), Near(1), Near(0.6)));
}

TEST_F(Stretch, ASidewaysStretchOnlyDisconnects)
{
    Edit(TwoDucts() + "stretch 1.4 -1 3.1 1 0 0.3");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5), Near(1.5)));
    EXPECT_EQ(FreePortCount(), 4);
}

TEST_F(Stretch, ATakeOffThatStaysBehindGoesUnlessItIsLockedOrHasABranch)
{
    Edit(Straight(0, 0, 4) + TakeOff(1) + TakeOff(2) + TakeOff(3) + Branch(3) +
         "select #3\nlock\nstretch -1 -1 5 0.3 0 -1");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
    EXPECT_TRUE(Element(2).is_null());
    EXPECT_THAT(Neighbours(3), ElementsAre(0, 0));
    EXPECT_THAT(Neighbours(4), ElementsAre(5, 0));
}

TEST_F(Stretch, WithoutAStraightPartTheUserIsWarnedAndTheGapStays)
{
    Edit(TwoDucts() + "part Plain Object\nstretch 1.4 -1 3.1 1 1 0\nanswer Cancel");
    EXPECT_EQ(AlertTexts().size(), 2);
    EXPECT_EQ(FreePortCount(), 4);
}

class Adjust : public Testing::EditScenario {};

TEST_F(Adjust, TakeOffsStayWhereTheyAreWhileTheirDuctIsTrimmedAndLengthened)
{
    Edit(Straight(0, 0, 1.5) + TakeOff(1) + Branch(1) + "select #1\nadjust 0.4 0 0.4 1");
    EXPECT_THAT(Port(1, 0), InPlan(0.4, 0));
    EXPECT_THAT(Port(1, 1), InPlan(1.5, 0));
    EXPECT_THAT(Port(2, 0), InPlan(1, OutletY));
    EXPECT_THAT(Neighbours(2), ElementsAre(3, 1));

    Edit("adjust 3 0 3 1");
    EXPECT_THAT(Port(1, 1), InPlan(2.35, 0));
    EXPECT_THAT(Port(4, 1), InPlan(3, 0));
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 4, 2));
    EXPECT_EQ(Dump()["selection"], Json({1, 4}));
}

TEST_F(Adjust, ATakeOffTurnsRoundWithAMirroredDuctAndItsBranchFollows)
{
    Edit(Straight(0, 0, 3) + TakeOff(1) + Branch(1) +
         "select #1\nmirror 1 -5 1 5\nselect #1\nadjust -2 0 -2 1");
    EXPECT_THAT(FreePorts(), ElementsAre(InPlan(2, 0), InPlan(1, OutletY + 1), InPlan(-2, 0)));
    EXPECT_THAT(Port(2, 0), InPlan(1, OutletY));
    EXPECT_THAT(Neighbours(2), ElementsAre(3, 1));
}

TEST_F(Adjust, AConnectedEndOrABranchMakesTheOtherEndMove)
{
    Edit(TwoDucts() + "select #1\nadjust 1.2 0 1.2 1");
    EXPECT_THAT(Port(1, 0), InPlan(1.2, 0));

    Edit("new\n" + Straight(0, 0, 3) + TakeOff(0.5) + Branch(0.5) + TakeOff(2) + "select #1\nadjust 1 0 1 1");
    EXPECT_THAT(Port(1, 1), InPlan(1, 0));
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DTOJ", "DRS"));
}

TEST_F(Adjust, ATakeOffThatMayNotBeEditedMakesTheOtherEndMove)
{
    for (const std::string protect : {"lock", "switch shared-project on\nreserve 7"}) {
        SCOPED_TRACE(protect);
        Edit("new\n" + Straight(0, 0, 3) + TakeOff(0.5) + "select #2\n" + protect +
             "\nselect #1\nadjust 1 0 1 1");
        EXPECT_THAT(Port(1, 1), InPlan(1, 0));
        EXPECT_THAT(Neighbours(2), ElementsAre(0, 1));
    }
}

TEST_F(Adjust, ADuctTurnedAHairKeepsItsJointToABendThatStandsAHairApart)
{
    // The host turned both a hair off the y axis and then moved the bend a hair aside. Laid along the axis,
    // the lengthened duct would end beside the bend's port, which stood apart from it within the tolerance.
    Edit("tool DBF\nclick 0 0\n" + Straight(0.5, 1.5, 1, 270) +
         "select all\nrotate 0 0 0.0004\nselect #1\nmove 0.000008 0\nselect #2\nadjust -1 1.8 1 1.8");
    EXPECT_THAT(Port(2, 0).y, Near(1.8));
    EXPECT_THAT(Neighbours(2), ElementsAre(0, 1));
}

TEST_F(Adjust, ADuctAlongYMeetsASlantingLine)
{
    Edit(Straight(1, 0, 1, 90) + "select #1\nadjust 0 0.5 2 2.5");
    EXPECT_THAT(Port(1, 1), InPlan(1, 1.5));
}

TEST_F(Adjust, WhatCannotEndAtTheLineIsLeftAlone)
{
    Run(TwoDucts() + "tool DBF\nclick 0 5\n" + Straight(0, 9, 1) +
        "select #4\nchange MEP_Position[2][3] 1\nchange MEP_Position[2][1] 0\nselect #1 #3 #4");
    ASSERT_TRUE(Port(4, 0).IsCoincidentInPlan(Port(4, 1)));
    for (const std::string line : {"2 0 2 1", "1.5 0 1.5 1", "0 3 1 3", "-2e6 0 -2e6 1"})
        ExpectNoEffect("adjust " + line);
}

}  // namespace
