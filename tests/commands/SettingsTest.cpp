/*
 * Changes the size, part or settings of placed elements and checks which connections survive,
 * which are cut and which neighbours follow. Each test builds a small run with a script and reads
 * its ports and neighbours back. A later script in the same test goes on from the model and the
 * selection that the earlier one left, so the steps cannot be reordered.
 */
#include "tests/commands/EditScenario.h"
#include "topology/DuctConnector.h"

namespace {

using testing::ElementsAre;
using Testing::Near;

class Settings : public Testing::EditScenario {};

TEST_F(Settings, DuctsStayConnectedOnlyWhileTheirSizesAgree)
{
    Edit(TwoDucts() + "select all\nchange width 0.4");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 2));
    // The ducts do not move, so once the widths agree again the same two ends can rejoin.
    Edit("select #2\nchange width 0.3");
    EXPECT_EQ(FreePortCount(), 4);
    Edit("change width 0.4");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 2));
    EXPECT_EQ(UndoNames().back(), "Change Settings");
}

TEST_F(Settings, TakeOffsFollowTheSurfaceOfAResizedDuct)
{
    Edit(Straight(0, 0, 3) + TakeOff(1) + Branch(1) + "select #1\nchange height 0.4");
    EXPECT_THAT(Neighbours(2), ElementsAre(3, 1));

    // The duct was 0.5 wide, so its side moves from 0.25 to 0.35, and the seat, 0.001 outside it,
    // from 0.251 to 0.351. The height above did not touch that side. The side port keeps the
    // take-off's own width of 0.2.
    Edit("change width 0.7");
    EXPECT_THAT(Port(2, 1), InPlan(1, 0.351));
    EXPECT_EQ(Element(1)["ports"][2]["width"], 0.2);
    EXPECT_THAT(Neighbours(2), ElementsAre(0, 1)) << "the outlet has moved away from the branch";
}

TEST_F(Settings, ATakeOffThatMayNotBeEditedIsLeftBehind)
{
    Edit(Straight(0, 0, 3) + TakeOff(1) + "select #2\nlock\nselect #1\nchange width 0.7");
    // Two entries instead of three: the side port is gone from the duct, while the locked seat
    // stays at the old 0.251.
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
    EXPECT_THAT(Port(2, 1), InPlan(1, 0.251));
}

TEST_F(Settings, TheSidePortFollowsAResizedTakeOff)
{
    Edit(Straight(0, 0, 3) + TakeOff(1) + "select #2\nchange width 0.25");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 2));
    EXPECT_EQ(Element(1)["ports"][2]["width"], 0.25);

    // The wall thickness of the take-off's outlet is that of its seat.
    Edit("change MEP_NumConnectionData[1][14] 0.004");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 2));
    EXPECT_THAT(Topology::DuctConnector::CastFrom(Object(1)->GetConstPort(2))->GetWallThickness(),
                Near(0.004));
}

TEST_F(Settings, AResizedTakeOffLetsGoOfABendOnItsSeat)
{
    // Without its duct the take-off's seat is a free port, on which a bend and a duct are placed.
    const std::string seatedBend = "select #1\ndelete\ntool DBF\nclick 1 0.251 2.4\nclick 3 0.251\n";
    // The bend leads from the seat at (1, 0.251) to (1.2, 0.051), where #4 starts.
    Edit(Straight(0, 0, 3) + TakeOff(1) + seatedBend + Straight(1.2, 0.051, 1.0));
    EXPECT_THAT(Neighbours(3), ElementsAre(2, 4));

    // Taking the new size would swell the bend away from its duct.
    Edit("select #2\nchange width 0.4");
    EXPECT_THAT(Neighbours(3), ElementsAre(0, 4));
    EXPECT_EQ(Element(3)["ports"][0]["width"], 0.2);
    EXPECT_THAT(Port(3, 1), InPlan(1.2, 0.051));
}

TEST_F(Settings, AnotherPartGivesANewObjectThatConnectsWhereItFits)
{
    // The replacement keeps the number 2, so the checks can go on addressing it.
    Edit(Straight(0, 0, 1, 0, "PRS") + Straight(1, 0, 1, 0, "PRS") +
         "select #2\nchange part Pipe Straight 12");
    EXPECT_EQ(Element(2)["part"], "Pipe Straight 12");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 2));

    Edit("change part Plain Object");
    EXPECT_TRUE(Element(2)["tool"].is_null());
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
}

TEST_F(Settings, ATakeOffGivenAnotherPartLeavesNoSeatBehindOnItsDuct)
{
    // Neither part can sit on the duct, one being of another domain and the other no fitting at
    // all, so the duct must be left with its two end ports only.
    for (const std::string part : {"Pipe Take-off 13", "Plain Object"}) {
        SCOPED_TRACE(part);
        Edit("new\n" + Straight(0, 0, 3) + TakeOff(1) + Branch(1) + "select #2\nchange part " + part);
        EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
    }
}

TEST_F(Settings, PickedUpSettingsAreTransferredWithoutThePorts)
{
    Edit(Straight(0, 0, 3) + TakeOff(1) + "tool DRS\ndefault width 0.2\n" + Straight(0, 5, 1, 90) +
         "tool PRS\npick-up #1\nselect #3\ntransfer\nclick 0 -5");
    // #3 takes over the length of 3 and so ends at 5 + 3 = 8, but its ports keep their width of
    // 0.2. The new #4 gets the picked-up width of 0.5, yet no copy of the side port of #1.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(3), Near(3), Near(3)));
    EXPECT_THAT(Port(3, 1), InPlan(0, 8));
    EXPECT_EQ(Element(3)["ports"][0]["width"], 0.2);
    EXPECT_THAT(Neighbours(4), ElementsAre(0, 0));
    EXPECT_EQ(Element(4)["ports"][0]["width"], 0.5);
}

TEST_F(Settings, TransferSaysWhatItLeavesOutForAnotherTool)
{
    Edit(Straight(0, 0, 3) + Straight(0, 5, 3) + "tool PRS\nselect #1 #2\ntransfer");
    EXPECT_THAT(TranscriptText(), testing::HasSubstr("left out: 2 of the selection, made with another tool"));
    EXPECT_EQ(Element(1)["part"], "Duct Straight 13");
}

}  // namespace
