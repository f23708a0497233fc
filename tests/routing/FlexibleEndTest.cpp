/*
 * Runs scripted input through the routing tool and checks what becomes of a flexible duct when
 * rigid or flexible routes meet its ends. Each test places its parts, routes to or from their
 * ports, then reads back the elements, free ports and alerts. A flexible duct placed by one click
 * reaches 1 m along x from there, so one clicked at 4 0 has ends at 4 0 and 5 0, and the
 * coordinates below rely on that. Loops over variants restart first, so that the duct is again
 * element #1.
 */
#include "tests/routing/RouteEndsScenario.h"

namespace {

using namespace testing;
using Testing::At;
using Testing::Json;
using Testing::Near;

class FlexibleEnd : public Testing::RouteEndsScenario {
protected:
    const std::string flexible = "press Flexible\nset Width 0.2\n";
};

TEST_F(FlexibleEnd, AFlexibleDuctTurnsToMeetTheRigidRoutesAtItsEnds)
{
    for (const std::string window : {"plan", "3d"}) {
        SCOPED_TRACE(window);
        Restart();
        // Both routes leave the duct's ends aslant to its axis, yet the result holds no bend
        // fitting: the flexible duct itself takes up the turn.
        Run("tool FD\ndefault level 3\nclick 0 0\nwindow " + window + "\n" + Route({"1 0 3", "1 1 3"}) +
            Click({"-1 1 3", "0 0 3"}));

        EXPECT_THAT(Tools(), ElementsAre("FD", "DRS", "DRS"));
        EXPECT_THAT(FreePorts(), ElementsAre(At(1, 1, 3), At(-1, 1, 3)));
    }
}

TEST_F(FlexibleEnd, ARigidRouteDoesNotStartAtADuctThatMayNotBeEdited)
{
    for (const std::string protection : {"lock", "group"}) {
        SCOPED_TRACE(protection);
        Restart();
        Run("tool FD\nclick 0 0\nselect #1\n" + protection + "\nselect none\n" + Click({"1 0"}));

        EXPECT_FALSE(IsInputWaiting());
        EXPECT_THAT(Tools(), ElementsAre("FD"));
    }
}

TEST_F(FlexibleEnd, ARigidRouteOfAnotherSizeIsCutBackForATransition)
{
    Run("tool FD\nclick 2 0\n" + SimpleBody + Click({"0 0", "2 0"}));

    // The 2 m leg is shared between a straight of 1.7 m and a transition of 0.3 m.
    EXPECT_THAT(Tools(), ElementsAre("FD", "DRS", "DTF"));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.7)));
    EXPECT_EQ(FreePortCount(), 2U);
}

TEST_F(FlexibleEnd, ARigidRouteThatLeavesInAnotherSizeBeginsWithATransitionIfThereIsRoom)
{
    const std::string resize = "press Rectangular\nset Width 0.4\n";
    Run("tool FD\nclick 0 0\n" + Click({"1 0"}) + resize + "click 2 0\nclick 2 0");
    EXPECT_THAT(Tools(), ElementsAre("FD", "DTF", "DRS"));
    EXPECT_EQ(FreePortCount(), 2U);

    // This leg is only 0.2 m long, less than the 0.3 m that a transition takes up. The straight is
    // still laid but stays unjoined, so its two ports add to the two that were free before.
    Run(Click({"0 0"}) + resize + "click -0.2 0\nclick -0.2 0");
    EXPECT_EQ(FreePortCount(), 4U);
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("transition segment is too long")));
}

TEST_F(FlexibleEnd, ARigidRouteClosesARingWithOneFlexibleDuct)
{
    // The route starts at one end of the duct and closes on its other end, so a single element has
    // to join at both of its ports.
    Run("tool FD\nclick 0 0\n" + Click({"1 0", "3 2", "-2 2", "0 0"}));

    EXPECT_THAT(FreePorts(), IsEmpty());
}

TEST_F(FlexibleEnd, AFlexibleRouteMeetsRigidPortsAlongTheirAxes)
{
    Run("tool DFT\nclick 0 0\nclick 4 1\npress Flexible\n" + Click({"0 0", "2 1", "4 1"}));

    EXPECT_THAT(Tools(), ElementsAre("DFT", "DFT", "FD"));
    EXPECT_THAT(FreePorts(), IsEmpty());
}

TEST_F(FlexibleEnd, ARouteThatEndsAtAnUprightPortLinesUpItsWidthWithThePort)
{
    // Along an upright axis the curve alone leaves the width turned by whatever it picked up on the way,
    // which a rectangular resize would then take for a joint that does not fit.
    Run("tool DFT\nclick 0 0\nclick 4 1\npress Flexible\n" + Click({"0 0", "2 1", "4 1"}));

    ASSERT_THAT(Tools(), ElementsAre("DFT", "DFT", "FD"));
    // A port's partner is given as an element id and a port index, so 2, 0 is the first port of
    // the second fitting, the one placed at 4 1.
    const Json end = Elements("FD").at(0).at("ports").at(1);
    EXPECT_THAT(end.at("widthDirection").get<std::vector<double>>(), ElementsAre(Near(0), Near(1), Near(0)));
    EXPECT_EQ(end.at("partner"), Json::array({2, 0}));
}

TEST_F(FlexibleEnd, ADuctIsLengthenedAtEitherEndAndKeepsItsPortOrder)
{
    Run("tool FD\nclick 0 0\ntool DFT\nclick 4 2\npress Flexible\n" + Click({"1 0", "4 2"}) +
        Route({"0 0", "-2 1"}));

    // The duct grew from port 1 first and from port 0 afterwards. Port 1 must still be the end at
    // 4 2, although the later route was drawn away from the other end.
    ASSERT_THAT(Tools(), ElementsAre("FD", "DFT"));
    EXPECT_THAT(PortPosition(Elements()[0], 1), At(4, 2, 2.4));
    EXPECT_THAT(FreePorts(), ElementsAre(At(-2, 1, 2.4)));
}

TEST_F(FlexibleEnd, ARouteAbsorbsTheDuctThatItEndsOnWithItsConnection)
{
    Run("tool FD\nclick 4 0\n" + flexible + Click({"0 1", "4 0"}));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 1, 2.4), At(5, 0, 2.4)));

    // The second duct is already joined to the fitting at 10 0 when the last route links it to the
    // first. One duct remains, and it has taken over that joint, which leaves 0 1 as the only free
    // port.
    Run("tool DFT\nclick 10 0\n" + Route({"10 0", "8 1", "7 1"}) + Click({"5 0", "7 1"}));
    EXPECT_THAT(Tools(), ElementsAre("FD", "DFT"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 1, 2.4)));
}

TEST_F(FlexibleEnd, ADuctLengthenedToTheDuctAtItsOtherEndMakesARingOfTwo)
{
    // The second click at 0 0 puts another duct on the first one's end, reaching to -1 0. The
    // route then runs from 1 0 round to -1 0, so the two ducts meet at both ends and neither is
    // absorbed.
    Run("tool FD\nclick 0 0\nclick 0 0\npress Flexible\n" + Click({"1 0", "0.5 2", "-1 0"}));

    EXPECT_THAT(Tools(), ElementsAre("FD", "FD"));
    EXPECT_THAT(FreePorts(), IsEmpty());
}

TEST_F(FlexibleEnd, ARouteJoinsADuctThatMayNotBeEditedAndLeavesIt)
{
    for (const std::string protection : {"lock", "group"}) {
        SCOPED_TRACE(protection);
        Restart();
        Run("tool FD\nclick 4 0\nselect #1\n" + protection + "\nselect none\n" + flexible +
            Click({"0 1", "4 0"}));

        // An editable duct would have been absorbed, leaving one element. Here the route stays a
        // duct of its own, and the protected one keeps its end at 4 0.
        EXPECT_THAT(Tools(), ElementsAre("FD", "FD"));
        EXPECT_THAT(PortPosition(Elements()[0], 0), At(4, 0, 2.4));
        EXPECT_THAT(FreePorts(), ElementsAre(At(5, 0, 2.4), At(0, 1, 2.4)));
    }
}

TEST_F(FlexibleEnd, ARouteStartsJoinedToADuctThatMayNotBeEditedAndLeavesIt)
{
    for (const std::string protection : {"lock", "group"}) {
        SCOPED_TRACE(protection);
        Restart();
        Run("tool FD\nclick 4 0\nselect #1\n" + protection + "\nselect none\n" + flexible +
            Route({"5 0", "6 2"}));

        // Starting at an editable duct would lengthen it; a protected one keeps its end at 5 0 and
        // a second duct is joined there.
        EXPECT_THAT(Tools(), ElementsAre("FD", "FD"));
        EXPECT_THAT(PortPosition(Elements()[0], 1), At(5, 0, 2.4));
        EXPECT_THAT(FreePorts(), ElementsAre(At(4, 0, 2.4), At(6, 2, 2.4)));
    }
}

TEST_F(FlexibleEnd, ATeeAtTheFirstClickTakesTheFlexibleDuctsSize)
{
    Run("press Circular\n" + SimpleBody + Route({"0 0", "1.9 0"}) + flexible + Click({"1 0"}) +
        "press OK\nclick 1 3\nclick 2 3\npress \"Finish Routing\"");

    // Port 2 is the tee's branch. It takes the 0.2 of the flexible route rather than the size of
    // the run that it is set into.
    EXPECT_THAT(PortSize(Elements("DTJ").at(0), 2), Sized(0.2, 0.2));
    EXPECT_THAT(Elements("FD"), SizeIs(1));
    EXPECT_EQ(FreePortCount(), 3U);
}

TEST_F(FlexibleEnd, APortThatIsNotRoundMakesTheRouteRigid)
{
    Run("tool DRS\nclick 0 0\n" + flexible + Route({"1 0", "1.5 0"}));

    EXPECT_THAT(Tools(), ElementsAre("DRS"));
    // The existing 1 m straight is lengthened by the 0.5 m leg, so there is neither a flexible
    // duct nor a second straight.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5)));
}

TEST_F(FlexibleEnd, ARigidRouteIsRefused)
{
    const std::string duct = "tool FD\nclick 4 0\n";
    const std::string ahead = Click({"0 0", "4 0"}) + "cancel";
    // The route from 8 0 comes to the port at 4 0 from the duct's own side, which geometry rules
    // out. In the next case the leg from 3.8 0 is 0.2 m long, too short for the 0.3 m transition.
    ExpectRefused({
        {duct, ahead, "this flexible duct: connection types are different!"},
        {duct + "choose Domain Pipework", ahead, "target has a different connection type!"},
        {duct + SimpleBody, Click({"8 0", "4 0"}) + "cancel", "geometrical constraints!"},
        // The transition is longer than the last leg, or than what the bend leaves of it.
        {duct + SimpleBody, Click({"3.8 0", "4 0"}) + "cancel", "transition segment is too long!"},
        {duct + SimpleBody, Click({"0 -0.6", "4 -0.6", "4 0"}) + "cancel", "transition segment is too long!"},
    });
}

TEST_F(FlexibleEnd, AFlexibleRouteIsRefused)
{
    const std::string ahead = flexible + Click({"0 0", "4 0"}) + "cancel";
    const std::string round = "tool DIL\ndefault shape round\n";
    // The round cases show which mismatch is reported first: the flanged part differs in size as
    // well, but the alert names the connection. A diameter of 0.2 equals the route's width, so the
    // last case gets past the size and fails on geometry.
    ExpectRefused({
        {"switch shared-project on\nuser 2\ntool DFT\nclick 4 0\nuser 1", ahead,
         "different shape, size or tool-type!"},
        {"tool PIL\nclick 4 0", ahead, "is different tool type!"},
        {"tool DIL\nclick 4 0", ahead, "is different shape!"},
        {round + "default connection Flanged\nclick 4 0", ahead, "target has a different connection type!"},
        {round + "click 4 0", ahead, "is different size!"},
        // The duct that was made for the attempt goes also when the route is finished without a leg.
        {round + "click 4 0", flexible + Click({"0 0", "4 0"}) + "back\nclick 0 0", "is different size!"},
        {round + "default diameter 0.2\nclick 3.7 0", ahead, "geometrical constraints!"},
    });
}

}  // namespace
