#include "tests/routing/RouteEndsScenario.h"
#include "tests/support/Soundness.h"

namespace {

using namespace testing;
using Testing::At;
using Testing::Json;

class RouteJunction : public Testing::RouteEndsScenario {
protected:
    const std::string main = Route({"0 0", "1.9 0"}) + "set Width 0.2\nset Height 0.1\n";
    const std::string finish = "press \"Finish Routing\"\n";

    /// A straight from the origin along x.
    static std::string StartStraight(const std::string& length)
    {
        return "tool DRS\ndefault connection Flanged\ndefault MEP_StraightLength " + length + "\nclick 0 0\n";
    }

    /// A straight from the origin along x, and beyond it one 0.05 long.
    static std::string StartBesideShortStraight(const std::string& length)
    {
        return StartStraight(length) + "default MEP_StraightLength 0.05\nclick " + length + " 0\n";
    }

    /// From the origin back past the straight's far side, round, and down onto a take-off on it at x. The
    /// first corner puts a bend into the straight up to x = 1.05.
    static std::string TurnBackToTakeOffAt(const std::string& x)
    {
        return Click({"0 0", "2 -3", "4 -3", "4 2", x + " 2", x + " 0"}) + "choose 3 2\npress OK\nclick " +
               x + " 0.1\n";
    }
};

TEST_F(RouteJunction, ARouteEndsOnTheJunctionThatTheUserChooses)
{
    struct Case {
        std::string domain;
        std::string row;
        std::string tool;
    };
    const std::vector<Case> cases{{"Ductwork", "1", "DTJ"},
                                  {"Ductwork", "2", "DTOJ"},
                                  {"Pipework", "1", "PTJ"},
                                  {"Pipework", "2", "PTOJ"},
                                  {"Cabling", "1", "CTJ"}};
    for (const auto& [domain, row, tool] : cases) {
        for (const std::string window : {"plan", "3d"}) {
            SCOPED_TRACE(tool + " in " + window);
            Restart();
            // A tray's tee lies flat, so there is no direction left to ask for.
            Run("choose Domain " + domain + "\n" + Route({"0 0", "1.9 0"}) + "set Width 0.2\nwindow " +
                window + "\n" + Click({"1 3 2.4", "1 0 2.4"}) + "choose 3 " + row + "\npress OK\n" +
                (tool == "CTJ" ? "" : "click 1 3 2.4"));

            EXPECT_THAT(Elements(tool), SizeIs(1));
            EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, 0, 2.4), At(1.9, 0, 2.4), At(1, 3, 2.4)));
            EXPECT_THAT(UndoNames(), SizeIs(2));
        }
    }
}

TEST_F(RouteJunction, AWyeAlsoAsksWhichWayItsBranchLeans)
{
    Run(main + Click({"4 3", "1 0"}) + "choose 3 3\npress OK\nclick 1 3\nclick 4 3");

    ASSERT_THAT(Elements("DWJ"), SizeIs(1));
    EXPECT_THAT(PortSize(Elements("DWJ")[0], 2), Sized(0.2, 0.1));
    EXPECT_EQ(FreePortCount(), 3U);
}

TEST_F(RouteJunction, ABranchThatPointsUpIsTurnedToTheRouteThatComesDown)
{
    Run(main + "set Elevation 4\n" + Click({"1 3", "1 0"}) + "press OK\nclick -5 0");

    EXPECT_THAT(Elements("DTF"), IsEmpty());
    EXPECT_THAT(PortSize(Elements("DTJ").at(0), 2), Sized(0.2, 0.1));

    Restart();
    Run(main + "set Elevation 4\n" + Click({"-2 0", "1 0"}) + "press OK\nclick -5 0");

    EXPECT_THAT(Elements("DTF"), IsEmpty());
    EXPECT_THAT(PortSize(Elements("DTJ").at(0), 2), Sized(0.1, 0.2));
}

TEST_F(RouteJunction, AJunctionThatIsGivenUpLeavesTheSegmentWholeAndTheRouteWaiting)
{
    Run(main + Click({"1 3", "1 0"}) +
        "press Cancel\nclick 1 0\npress OK\ncancel\nclick 1 0\npress OK\nback\nclick 1 2\n" + finish);

    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS"));
}

// Stepping back at the question which way round the fitting goes gives it up, as cancelling does.
TEST_F(RouteJunction, AJunctionGivenUpAtTheQuestionWhichWayRoundItGoesLeavesTheRouteWaiting)
{
    const std::string sanitaryTee = "choose Domain Pipework\nset Width 0.1143\n" + Route({"0 0", "4 0"}) +
                                    "tool PTJ\npart \"Pipe Sanitary Tee\"\ncancel\nset Width 0.0889\n" +
                                    Click({"1 3", "1 0"}) +
                                    "choose 3 \"Pipe Sanitary Tee\"\npress OK\nclick 1 1\n";
    const std::string wye = main + Click({"1 3", "1 0"}) + "choose 3 \"Duct Wye 13\"\npress OK\n";
    // The route goes on from where it started, to a point that one straight reaches.
    for (const auto& [script, tools] : {std::pair{sanitaryTee, "PRS"}, std::pair{wye, "DRS"}}) {
        for (const std::string giveUp : {"cancel", "back"}) {
            SCOPED_TRACE(giveUp + " after\n" + script);
            Restart();
            Run(script + giveUp + "\nclick 2 3\n" + finish);

            EXPECT_THAT(AlertTexts(), IsEmpty());
            EXPECT_THAT(Tools(), ElementsAre(tools, tools));
        }
    }
}

TEST_F(RouteJunction, WhatCannotBeInsertedOrReachedIsRefused)
{
    ExpectRefused({
        {Route({"0 0", "0.4 0"}), Click({"0.2 3", "0.2 0"}) + "press OK\ncancel",
         "Cannot insert selected fitting into segment!"},
        // A tee in the segment that the route starts from.
        {main, Click({"1.9 0", "5 0", "5 4", "1 4", "1 0"}) + "press OK\nclick 1 4\ncancel",
         "Cannot insert selected fitting into segment!"},
        // A wye in the short straight beyond the start segment, which would cut that segment back past the
        // bend that the route's first corner puts into it.
        {StartBesideShortStraight("1.5"),
         Click({"0 0", "3 -3", "1.525 0"}) + "choose 3 3\npress OK\nclick 1.52 -0.1\ncancel",
         "Cannot insert selected fitting into segment!"},
        // A take-off on the start segment, where the bend that the route's first corner puts into it stands.
        {StartStraight("3"), TurnBackToTakeOffAt("0.7") + "cancel",
         "Cannot insert selected fitting into segment!"},
        // From the end of the last straight, 1.15 long, which the narrowed one beside it has let go of, a wye
        // in the straight beyond that one. The alignment goes to one side while the wye asks which way its
        // branch leans, so the leg's centre line would meet the start straight's 1.36 behind the node: beyond
        // its far end.
        {Route({"7 0", "0 0"}) + "select #3\nchange width 0.2",
         Click({"1.15 0"}) + "choose 3 2\npress OK\nclick 4.075 0\nchoose 3 3\npress OK\nclick 1.15 0\n" +
             "choose Alignment 4\nclick 0.07 0.6\n" + finish,
         Inconsistent},
        {main + "tool DWJ\npart \"Plain Object\"", Click({"1 3", "1 0"}) + "answer Cancel\ncancel",
         "library parts are missing"},
        {main + "tool DWJ\npart \"Plain Object\"\nchoose Domain Cabling", Click({"1 0"}) + "answer Cancel",
         "library parts are missing"},
    });
}

TEST_F(RouteJunction, AJunctionMayReachTheStartSegmentBeyondTheBendInIt)
{
    Run(StartBesideShortStraight("2") + Click({"0 0", "3 -3", "2.025 0"}) +
        "choose 3 3\npress OK\nclick 2.02 -0.1");

    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(Elements("DWJ"), SizeIs(1));
    EXPECT_THAT(Testing::FindFlaws(), IsEmpty());

    Restart();
    Run(StartStraight("3") + TurnBackToTakeOffAt("2.5"));

    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(Elements("DTOJ"), SizeIs(1));
    EXPECT_THAT(Testing::FindFlaws(), IsEmpty());
}

TEST_F(RouteJunction, AtTheFirstClickATeeKeepsItsSizeAndATakeOffTakesTheRoutes)
{
    Run(main + Click({"0.5 0"}) + "press OK\nclick 0.5 3\nclick 0.5 2\n" + finish);
    EXPECT_THAT(PortSize(Elements().back(), 1), Sized(0.3, 0.2));

    Run("set Width 0.1\n" + Click({"1.4 0"}) + "choose 3 2\npress OK\nclick 1.4 -3\nclick 1.4 -2\n" + finish);
    EXPECT_THAT(PortSize(Elements().back(), 1), Sized(0.1, 0.2));
    EXPECT_EQ(FreePortCount(), 4U);
}

TEST_F(RouteJunction, AtTheFirstClickTheJunctionIsAStepOfItsOwnThatOutlivesTheRoute)
{
    Run(main + "choose Domain Pipework\n" + Click({"1 0"}) + "press OK\nclick 1 3\ncancel");

    EXPECT_THAT(Elements("DTJ"), SizeIs(1));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Routing"));
}

TEST_F(RouteJunction, AtTheFirstClickCancellingTheChoiceStartsFreelyAndTheDirectionEndsTheTool)
{
    Run(main + Click({"1 0"}) + "press OK\ncancel\n" + Click({"1 0"}) + "press OK\n" + finish);
    EXPECT_THAT(Tools(), ElementsAre("DRS"));

    Run(Click({"1 0"}) + "press Cancel\nclick 1 1\n" + finish);
    EXPECT_EQ(FreePortCount(), 4U);
}

TEST_F(RouteJunction, In3DARouteBranchesOffARiser)
{
    Run("press Circular\n" + Click({"0 0"}) + RiseTo("4.3") + finish + "window 3d\n" + Click({"0 0 3.3"}) +
        "press OK\nclick 3 0 3.3\nclick 2 0 3.3\n" + finish);

    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(0, 0, 4.3), At(2, 0, 3.3)));
}

}  // namespace
