/*
 * Plays the host's move, turn, copy, paste, delete and group commands on small duct networks and
 * compares neighbours, port positions and undo steps afterwards. Most scripts go through `Edit`,
 * which also demands a passing topology check and then restores the selection that the check
 * replaces, so the next script can carry on with the same elements. Tests that expect a failed
 * check call `Run` and `RunCheck` themselves. The callback tests run a tracked command from within
 * a probe. Ids follow the order of creation, and the expected neighbours rely on that.
 */
#include "host/elements/Label.h"
#include "standin/commands/ElementCommand.h"
#include "tests/commands/EditScenario.h"
#include "topology/Port.h"

#include <cmath>
#include <numbers>

namespace {

using Testing::At;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Json;
using Testing::Near;

// On a duct, ports 0 and 1 are the ends and side ports follow, so `Neighbours(1)` reads 0, 0, 2, 3
// for the network below. A take-off has its outlet at port 0 and its seat at port 1, so
// `Neighbours(3)` reads 4, 1.
class MoveCopyDelete : public Testing::EditScenario {
protected:
    /// The duct #1 with the take-offs #2 and #3, and the branch #4 on the latter.
    static std::string DuctWithTakeOffs() { return Straight(0, 0, 3) + TakeOff(1) + TakeOff(2) + Branch(2); }
};

TEST_F(MoveCopyDelete, AMovedDuctLetsGoAndConnectsAgainWhenItComesBack)
{
    Edit(TwoDucts() + "select #2\nmove 0 1");
    EXPECT_EQ(FreePortCount(), 4);
    // Both sides must drop the mark, the duct that stayed as well as the one that moved.
    EXPECT_FALSE(Object(1)->GetConstPort(1)->IsMarkedConnected());
    EXPECT_FALSE(Object(2)->GetConstPort(0)->IsMarkedConnected());

    Edit("move 0 -1");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 2));
    // A shift in height alone parts the ducts too: #2 goes from 2.4 to 2.9 while its plan position
    // still meets #1.
    Edit("move 0 0 0.5");
    EXPECT_EQ(FreePortCount(), 4);
    EXPECT_THAT(Symbol(2)->GetReferenceZValue(), Near(2.9));
}

TEST_F(MoveCopyDelete, ANetworkTurnsAndMirrorsAsAWhole)
{
    Edit(DuctWithTakeOffs() + "label #1 1 1\nselect all\nrotate 3 0 90");
    // A quarter turn about (3, 0) takes the start (0, 0) to (3, -3). The end of the branch at (2,
    // 1.351) goes to (1.649, -1).
    EXPECT_THAT(Port(1, 0), InPlan(3, -3));
    EXPECT_THAT(Port(4, 1), InPlan(2 - OutletY, -1));

    // Mirroring at the diagonal swaps x and y, for the label's pointer as well: (1, 1) went to (2,
    // -2) with the turn and now goes to (-2, 2).
    Edit("mirror 0 0 1 1");
    EXPECT_THAT(Port(1, 0), InPlan(-3, 3));
    EXPECT_THAT(Port(4, 1), InPlan(-1, 2 - OutletY));
    EXPECT_THAT(Symbol(1)->GetLabel()->GetPointerCoords(), testing::FieldsAre(Near(-2), Near(2)));
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 2, 3));
    EXPECT_THAT(Neighbours(3), ElementsAre(4, 1));
}

TEST_F(MoveCopyDelete, AHugeTurnTurnsTheNetworkAsItsRemainderOfAWholeTurnDoes)
{
    // 1e20 degrees are exactly 280 degrees more than whole turns.
    Edit(DuctWithTakeOffs() + "select all\nrotate 0 0 1e20");
    // The pivot is the origin, so the end at (3, 0) lands near (0.52, -2.95).
    EXPECT_THAT(Port(1, 1), InPlan(3 * std::cos(280 / 180.0 * std::numbers::pi),
                                   3 * std::sin(280 / 180.0 * std::numbers::pi)));
    EXPECT_THAT(Neighbours(3), ElementsAre(4, 1));
}

TEST_F(MoveCopyDelete, ATakeOffSlidesAlongItsDuctButNotOffIt)
{
    Edit(DuctWithTakeOffs() + "select #3 #4\nmove 0.5 0");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 2, 3));
    // The side port slides along with its take-off from x = 2 to 2.5 and stays on the side of the
    // duct.
    EXPECT_THAT(Port(1, 3), InPlan(2.5, 0.251));

    // Off the side, the take-off lets go and its side port disappears, which moves the seat of #3
    // from port 3 to port 2.
    Edit("select #2\nmove 0 0.5");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 3));
    Edit("select #1\nmove 0 -1");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
}

// Turned about its seat at (1, 0.251), a take-off still stands on its side port, but faces into the duct.
TEST_F(MoveCopyDelete, ATakeOffTurnedRoundOnItsSeatLetsGoOfItsDuct)
{
    // Both commands keep the seat in place and reverse its direction, so position alone must not
    // count as a fit.
    for (const char* turn : {"rotate 1 0.251 180", "mirror 0 0.251 1 0.251"}) {
        SCOPED_TRACE(turn);
        Edit("new reset\n" + Straight(0, 0, 3) + TakeOff(1) + "select #2\n" + turn);
        EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
        EXPECT_THAT(Neighbours(2), ElementsAre(0, 0));
    }
}

// Whatever the host does to a take-off rewrites the side port that it sits on, unless the duct may not be
// edited: then the take-off lets go of it and leaves it as it was.
TEST_F(MoveCopyDelete, ATakeOffLeavesADuctThatMayNotBeEditedAsItWas)
{
    // The flag says whether the duct may still be edited. A group doesn't prevent that, and the
    // empty script is the unprotected case.
    const std::pair<std::string, bool> protections[] = {
        {"switch shared-project on\nselect #1\nreserve 7", false},
        {"select #1\nlock", false},
        {"layer add Drawn\nselect #1\nchange layer Drawn\nlayer protect Drawn", false},
        {"select #1\ngroup", true},
        {"", true},
    };
    // Each on the take-off #2, which sits on the side port 2 of the duct. A new part makes it anew.
    const char* const edits[] = {"move 0.5 0", "change width 0.3", "move 0 0.5", "delete",
                                 "change part \"Duct Straight 13\""};
    for (const auto& [protect, mayEdit] : protections) {
        for (const std::string edit : edits) {
            SCOPED_TRACE(protect + "\n" + edit);
            // `Run` instead of `Edit`, because under the protections the check is expected to
            // fail.
            Run("new\n" + DuctWithTakeOffs() + protect);
            Json before = Element(1);
            Run("select #2\n" + edit);
            Json after = Element(1);
            if (mayEdit) {
                EXPECT_NE(after, before) << "the duct follows its take-off";
                EXPECT_EQ(RunCheck(), CheckPassed);
                continue;
            }
            EXPECT_TRUE(after["ports"][2]["partner"].is_null());
            // Evens out the one permitted difference, the lost partner, so that the comparison
            // covers all the rest of the duct.
            before["ports"][2]["partner"] = after["ports"][2]["partner"];
            EXPECT_EQ(after, before) << "the side port stays where the take-off was";
            // Only one who may edit the duct can mend it, so the check names it.
            EXPECT_EQ(RunCheck(), CheckFailed);
            EXPECT_EQ(Dump()["selection"], Json::array({1}));
        }
    }
}

// Moved with its branch, the take-off #3 lets go of the duct, which keeps the free side port 3, but not of
// the branch.
TEST_F(MoveCopyDelete, ATakeOffThatLetsGoOfADuctThatMayNotBeEditedKeepsItsBranch)
{
    // The selected branch moves along, so the outlet keeps its partner 4 while the seat becomes
    // free. The duct still lists four ports, the last without a partner.
    for (const char* protect : {"switch shared-project on\nselect #1\nreserve 7", "select #1\nlock"}) {
        SCOPED_TRACE(protect);
        Run("new\n" + DuctWithTakeOffs() + protect + "\nselect #3 #4\nmove 0.5 0");
        EXPECT_THAT(Neighbours(3), ElementsAre(4, 0));
        EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 2, 0));
    }
}

TEST_F(MoveCopyDelete, ATakeOffThatSlidesWhileItsDuctIsTrackedLeavesNoHole)
{
    Run(Straight(0, 0, 3) + TakeOff(1));
    // Shifts the symbol directly and then reports the duct as moved too, although it stayed. The
    // side port must still follow from x = 1 to 1.5, and no empty one may remain at the old place.
    const auto slide = [](MEPCallbackInterface& callbacks) {
        Symbol(2)->SetPosition({Symbol(2)->GetPosition().x + 0.5, Symbol(2)->GetPosition().y});
        Standin::ReportMoved({Symbol(1), Symbol(2)}, callbacks);
    };
    Run("probe", {[&] { Standin::RunTrackedCommand("Slide", slide); }});
    EXPECT_EQ(RunCheck(), CheckPassed);
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 2));
    EXPECT_THAT(Port(1, 2), InPlan(1.5, 0.251));
}

TEST_F(MoveCopyDelete, FreePortsAreSoughtOnlyUpToTheLimit)
{
    // The move brings the end of #2 to x = 4, where #3 starts. With a limit of 2 they join,
    // leaving 2 free ports. With a limit of 1 the ends touch unjoined: two free ports on the pair
    // and two on #3. The joint within the pair holds in both cases.
    for (const auto& [limit, freePorts] : {std::pair("2", 2u), std::pair("1", 4u)}) {
        Restart({{"ConnectPossibleConnectionsLimit", limit}});
        Edit(TwoDucts() + Straight(4, 0, 1) + "select #1 #2\nmove 1 0");
        EXPECT_EQ(FreePortCount(), freePorts);
    }
}

TEST_F(MoveCopyDelete, EachSetOfCopiesIsConnectedWithinItself)
{
    // Two copies at steps of 2 in y: #3 and #4 at y = 2, #5 and #6 at y = 4. Three separate pairs
    // have 6 free ports.
    Edit(TwoDucts() + "select all\nmultiply 2 0 2");
    EXPECT_THAT(Neighbours(3), ElementsAre(0, 4));
    EXPECT_THAT(Neighbours(5), ElementsAre(0, 6));
    EXPECT_THAT(Port(5, 1), InPlan(1.5, 4));
    EXPECT_EQ(FreePortCount(), 6);

    // Copies the first pair again, so that #7 starts at (3, 0), where #2 ends. A copy thus joins
    // what it meets as well as its own set.
    Edit("copy 3 0");
    EXPECT_THAT(Neighbours(7), ElementsAre(2, 8));
    EXPECT_THAT(UndoNames(), ElementsAre("Create Duct", "Create Duct", "Multiply", "Copy"));
}

TEST_F(MoveCopyDelete, ACopyKeepsOnlyTheSidePortsWhoseTakeOffsCameAlong)
{
    Edit(DuctWithTakeOffs());
    // A resize leaves the take-off on the left side of its connection.
    const Topology::PortRef seat = Object(3)->GetPort(1);
    // Joining again from the take-off's side swaps the two sides of the connection. Copying must
    // recognise the seat whichever side it is on.
    seat->Disconnect();
    seat->ConnectTo(Object(1)->GetPort(3));

    RunUnchecked("select #1 #3\ncopy 0 5\nclipboard\npaste 0 10");
    // #2 was not selected, so the copied duct has no side port for it, and #6 sits on port 2
    // instead of 3. The pasted pair #7 and #8 comes out the same, and the source keeps all its
    // ports.
    EXPECT_THAT(Neighbours(5), ElementsAre(0, 0, 6));
    EXPECT_THAT(Neighbours(7), ElementsAre(0, 0, 8));
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 2, 3));
    EXPECT_EQ(RunCheck(), CheckPassed);
}

TEST_F(MoveCopyDelete, PastedElementsConnectToEachOtherAndToWhatTheyMeetInAnotherProject)
{
    EXPECT_THAT(RunFailing("paste 0 0"), HasSubstr("the clipboard is empty"));
    // The clipboard has to outlive the change of project. There the new duct is #1, and the pasted
    // elements follow as #2 to #5.
    Run(DuctWithTakeOffs() + "select all\nclipboard\nnew");
    Edit(Straight(0, 0, 2) + "paste 2 0");
    // The pasted duct starts at x = 2, where #1 ends, so its port 0 finds a partner outside the
    // pasted set.
    EXPECT_THAT(Neighbours(2), ElementsAre(1, 0, 3, 4));
    EXPECT_THAT(Neighbours(4), ElementsAre(5, 2));
    EXPECT_EQ(Dump()["selection"], Json({2, 3, 4, 5}));
}

TEST_F(MoveCopyDelete, DeletingHandsBackExactlyTheNeighbours)
{
    Run(TwoDucts() + Straight(3, 0, 1));
    MEPCallbackInterface::SymbolList handedBack;
    // Deletes the last two of three ducts in a row. #2 and #3 are neighbours of each other, but
    // just the surviving #1 may be handed back. Tracking counts as finished once the symbols have
    // been collected.
    const auto deleteTwo = [&](MEPCallbackInterface& callbacks) {
        Standin::DeleteElements({Symbol(2), Symbol(3)}, callbacks);
        EXPECT_FALSE(callbacks.IsTrackingFinished());
        callbacks.CollectTrackedSymbols(handedBack);
        EXPECT_TRUE(callbacks.IsTrackingFinished());
    };
    Run("probe", {[&] { Standin::RunTrackedCommand("Delete", deleteTwo); }});
    EXPECT_THAT(handedBack, ElementsAre(Symbol(1)));
    EXPECT_EQ(RunCheck(), CheckPassed);

    // A single undo brings both ducts back together with the joints on either side of #2.
    Edit("undo");
    EXPECT_THAT(Neighbours(2), ElementsAre(1, 3));
}

TEST_F(MoveCopyDelete, ADeletedTakeOffTakesItsSidePortWithIt)
{
    Edit(DuctWithTakeOffs() + "select #2\ndelete");
    // With the side port of #2 gone, #3 moves up to port 2.
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0, 3));
    Edit("select #1\ndelete");
    // Deleting the duct frees the seat of #3 but leaves its joint with the branch.
    EXPECT_THAT(Neighbours(3), ElementsAre(4, 0));
}

TEST_F(MoveCopyDelete, WallsWithTheirOpeningsAndPlainObjectsAreHandledToo)
{
    Edit(R"(wall 0 0 4 0 0.2 0 3
            opening door #1 1 1 0 2
            object 1 1 0
            select all
            rotate 0 0 90
            move 1 0 0.5
            copy 5 0)");
    const auto boxOf = [](int id) { return Standin::RequireElement(id)->GetBox3D(); };
    // The wall is 0.2 thick and turns to run along y, so it spans x from -0.1 to 0.1, then 0.9 to
    // 1.1 after the move. The height of 3 is lifted to 0.5 through 3.5.
    EXPECT_THAT(boxOf(1), testing::FieldsAre(Near(0.9), Near(0), Near(1.1), Near(4), Near(0.5), Near(3.5)));
    // Ids 4 to 6 are the copies of wall, opening and object. The opening keeps its place in the
    // copied wall, from 1 to 2 along it.
    EXPECT_THAT(boxOf(5), testing::FieldsAre(Near(5.9), Near(1), Near(6.1), Near(2), Near(0.5), Near(2.5)));
    EXPECT_THAT(Symbol(6)->GetPosition(), testing::FieldsAre(Near(5), Near(1)));

    Edit("delete");
    EXPECT_EQ(Elements().size(), 3);
}

TEST_F(MoveCopyDelete, AGroupGoesAsOneUnlessGroupsAreSuspended)
{
    Edit(TwoDucts() + "select all\ngroup\nselect #2\nmove 0 1\ncopy 0 1");
    // Just #2 was selected, yet #1 moved as well. The copies form a group of their own instead of
    // joining the old one.
    EXPECT_THAT(Port(1, 0), InPlan(0, 1));
    EXPECT_EQ(Element(3)["group"], Element(4)["group"]);
    EXPECT_NE(Element(3)["group"], Element(1)["group"]);
    // The window holds all of #2 and the joined end of #1, so a stretch would have something to
    // act on if the group allowed it.
    ExpectNoEffect("stretch 1.4 0.5 3.1 1.5 1 0\nadjust 5 0 5 1");

    // With groups suspended, the deletion takes one duct of the four and leaves its group partner.
    Edit("switch suspend-groups on\ndelete\nselect #3 #4\nungroup");
    EXPECT_EQ(Elements().size(), 3);
    EXPECT_TRUE(Element(3)["group"].is_null());
}

TEST_F(MoveCopyDelete, NoCommandChangesWhatTheUserMayNotEdit)
{
    for (const std::string protection :
         {"lock", "reserve 7", "layer lock 19", "layer protect 19", "layer hide 19"}) {
        SCOPED_TRACE(protection);
        // The two ducts stand at right angles with their corner at (3, 0), so that `intersect`
        // would have work to do if they were not protected.
        Run("new\n" + Straight(0, 0, 1.5) + Straight(3, 1, 1.5, 90) + "select all\n" + protection);
        ExpectNoEffect(R"(move 1 0
                          rotate 0 0 30
                          mirror 0 0 0 1
                          copy 0 5
                          change width 0.2
                          transfer
                          stretch -9 -9 9 9 1 0
                          intersect
                          adjust 2 0 2 1
                          delete)");
    }
    // The last round left the layer hidden, so it has to be shown before #1 can be used. Unlocking
    // then restores editing: the move lifts the duct from 2.4 to 3.4.
    Edit("layer show 19\nselect #1\nlock\nunlock\nmove 0 0 1");
    EXPECT_THAT(Port(1, 0), At(0, 0, 3.4));
}

// Joining a duct rewrites its connection data, which its user may have locked against edits.
TEST_F(MoveCopyDelete, NothingConnectsToADuctThatMayNotBeEdited)
{
    // Each protection comes with the command that lifts it; both run with #1 selected.
    const std::pair<std::string, std::string> protections[] = {
        {"reserve 7", "reserve 0"},
        {"lock", "unlock"},
        {"change layer Drawn\nlayer protect Drawn", "layer unprotect Drawn"},
    };
    for (const auto& [protect, release] : protections) {
        SCOPED_TRACE(protect);
        Edit("new\nlayer add Drawn\n" + Straight(0, 0, 1) + Straight(2, 0, 1) + "select #1\n" + protect +
             "\nselect #2\nmove -1 0");
        EXPECT_EQ(FreePortCount(), 4);
        // The ducts still touch from the first attempt, so #2 is moved away and back to give them
        // a new occasion to join.
        Edit("select #1\n" + release + "\nselect #2\nmove 1 0\nmove -1 0");
        EXPECT_EQ(FreePortCount(), 2) << "the ducts join once both may be edited";
    }
}

// A group keeps its members from being edited one by one, not from being joined.
TEST_F(MoveCopyDelete, ADuctMovedOntoAGroupedDuctJoinsIt)
{
    Edit(Straight(0, 0, 1) + Straight(0, 3, 1) + Straight(2, 0, 1) +
         "select #1 #2\ngroup\nselect #3\nmove -1 0");
    // Three ducts have six ends, and one joint takes up two of them.
    EXPECT_EQ(FreePortCount(), 4);
}

TEST_F(MoveCopyDelete, ACommandThatCannotBeCarriedOutChangesNothing)
{
    Run(TwoDucts());
    EXPECT_THAT(RunFailing("move 1 0"), HasSubstr("nothing is selected"));
    EXPECT_THAT(RunFailing("select all\nmirror 1 1 1 1"), HasSubstr("must differ"));
    // The selection made by the refused mirror script still stands, so this copy is refused for
    // its distance and not for want of a selection.
    EXPECT_THAT(RunFailing("copy 999999 0"), HasSubstr("too far away"));
    Edit("select none");
    EXPECT_EQ(Elements().size(), 2);
}

}  // namespace
