/*
 * Moves the joint between two straights along their run and checks how the run is cut anew. A test
 * routes a run, grabs a joint by its coordinates, drags it and then reads lengths, ports, partners
 * and undo steps from the model. Adding "#n" to the coordinates says which element is picked where
 * several meet. Elements count from #1 again after "new", which the hard-coded numbers rely on.
 */
#include "tests/editing/EditingScenario.h"
#include "tests/support/Screen.h"

#include <cmath>

namespace {

using Testing::At;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using Testing::Near;
using testing::Not;
using testing::Pointwise;

class MoveConnection : public Testing::EditingScenario {
protected:
    /// Straights #1 to #3 meet at 1.95 and 3.9, and #2 carries the take-off #4.
    void RouteDuctWithTakeOff() { Run(Route({"0 0", "5 0"}) + "tool DTOJ\nclick 3 0\nclick 3 2"); }
    static std::string Grab(const std::string& joint)
    {
        return "pick " + joint + "\naction \"Move Connection\"\n";
    }
};

TEST_F(MoveConnection, TheRunIsCutAnewAndTheTakeOffStaysWhereItIs)
{
    // The run is 5 long, with joints at 1.95 and 3.9, and the take-off sits at x = 3. A target of
    // 1 gives 1, 3.9 - 1 = 2.9 and 1.1. At 3.5 the first straight reaches past x = 3 and becomes
    // the host. At 4.5 the second straight is used up and the third is cut to 0.5, while at -1 the
    // first vanishes. Beyond the far end, one straight of 5 remains.
    const struct {
        const char* target;
        std::vector<double> lengths;
        int host;
    } drags[]{
        {"1 0", {1, 2.9, 1.1}, 2}, {"3.5 0", {3.5, 0.4, 1.1}, 1}, {"3 0", {3, 0.9, 1.1}, 2},
        {"3.9 0", {3.9, 1.1}, 1},  {"4.5 0.3", {4.5, 0.5}, 1},    {"-1 0", {3.9, 1.1}, 2},
        {"9 0", {5}, 1},
    };
    for (const auto& [target, lengths, host] : drags) {
        SCOPED_TRACE(target);
        Run("new");
        RouteDuctWithTakeOff();
        const std::vector<Kelvra::BasicPoint> ends = FreePorts();
        // The hover runs past the second joint first, so the result must depend on the click alone
        // and not on straights that vanished on the way.
        Run(Grab("1.95 0 #1") + "hover 4.9 0\nclick " + target);
        EXPECT_THAT(StraightLengths(), Pointwise(DoubleNear(1e-6), lengths));
        EXPECT_EQ(Elements("DTOJ").at(0)["ports"][1]["partner"][0], host);
        EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 2.4), At(3, ends.back().y, 2.4)));
        EXPECT_EQ(UndoNames().back(), "Move Connection");
    }
}

TEST_F(MoveConnection, ATakeOffHandedOverOnATurnedRunIsJoinedAsItStands)
{
    // Gives the plan point at a distance along the run after its turn about the origin: 1.95
    // becomes (1.689, 0.975).
    const auto turned = [](double along) {
        const double angle = Kelvra::ToRadians(30);
        return std::to_string(along * std::cos(angle)) + " " + std::to_string(along * std::sin(angle));
    };
    RouteDuctWithTakeOff();
    Run("select all\nrotate 0 0 30\n" + Grab(turned(1.95) + " #1") + "click " + turned(3.5) + "\ncheck");
    // The joint went from 1.95 to 3.5, past the take-off at 3, so #1 carries it now.
    EXPECT_EQ(Elements("DTOJ").at(0)["ports"][1]["partner"][0], 1);
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(MoveConnection, AStraightThatLiesAHairOffTheRunKeepsItsJoint)
{
    // Turned a hair and then stretched, the leg's second straight lies along y and its first does not. Moved
    // along its own axis to a cut on the run's line, the second would leave the bend.
    Run(Pipe({"0 0", "0 7", "5 7"}) + R"(select all
                                         rotate 0 0 0.0004
                                         pick 2.5 7.00002
                                         action "Offset Edge"
                                         click 2.5 7.3)");
    RunWithoutChange(Grab("0 6") + "click 0 4");

    // The branch's straights stand a hair apart once its take-off has slid: cut anew, they would part.
    Run("new\n" + Duct({"0 0", "8 0"}) + "tool DTOJ\nclick 1 0\nclick 1 2\n" +
        Route({"1 0.351", "1 3.351", "3 5.351"}) + R"(select all
                                                      rotate 0 0 0.0004
                                                      pick #6
                                                      action "Move Inline"
                                                      click 1.0144 0.0972)");
    RunWithoutChange(Grab("1.01438 2.301") + "click 0.5424 1.837");
}

TEST_F(MoveConnection, NoStepIsRecordedWhenTheJointStays)
{
    RouteDuctWithTakeOff();
    const std::vector<std::string> steps = UndoNames();
    // The click at (1.95, 1) is only sideways, so its foot on the run is the old joint and nothing
    // is recorded. The second drag is cancelled.
    Run(Grab("1.95 0") + "hover 4.5 0\nclick 1.95 1\n" + Grab("1.95 0") + "hover 4.5 0\ncancel");
    EXPECT_EQ(UndoNames(), steps);
}

TEST_F(MoveConnection, TheTrackerMeasuresThePickedStraightAndTheMove)
{
    // The run of 3 is cut into 1.95 and 1.05, and #2 is the picked part. A length of 2.5 puts the
    // joint at 0.5, which is 1.45 from where it was; the function runs at "probe" and sees this.
    // The distance 0.45 then puts it at 1.95 - 0.45 = 1.5.
    Run(Route({"0 0", "3 0"}) + Grab("1.95 0 #2") + "type Length 2.5\nprobe\ntype Distance 0.45\nenter",
        {[] { EXPECT_THAT(Testing::Screen::TrackerNumber("Distance"), Near(1.45)); }});
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5), Near(1.5)));
}

TEST_F(MoveConnection, OnASlopeTheJointLiesUnderTheCursorButLeavesRoomForTheFlanges)
{
    const double slope = Kelvra::ToRadians(10);
    // The run falls by 10 degrees, so the joint 6 along it is picked at 6 * cos 10 = 5.909 in
    // plan. After the click at x = 3 its height must be 2.4 - 3 * tan 10 = 1.871.
    Run("choose 1 Pipework\nset Width 0.1\npress \"Start Routing\"\nclick 0 0\ntype Slope -10\nclick 9 "
        "0\npress \"Finish Routing\"\n" +
        Grab(std::to_string(6 * std::cos(slope)) + " 0") + "click 3 1");
    EXPECT_THAT(PortPosition(Elements().at(0), 1), At(3, 0, 2.4 - 3 * std::tan(slope)));

    Run(Grab("3 0") + "click 0.002 0");
    // The click asks for a straight far shorter than 0.04, and the joint stops there.
    EXPECT_THAT(StraightLengths().front(), Near(0.04));
}

TEST_F(MoveConnection, AVanishingStraightHandsItsNeighbourOnUnlessThatIsBlocked)
{
    // The bend #2 ends at (0.5, 2), and the straights #3 and #4 meet at (2.45, 2).
    Run(Route({"0 0", "0 2", "4 2"}) + Grab("2.45 2 #3") + "click 0 2");
    // #3 is used up, and #4 now reaches from the bend at 0.5 to 4, which is 3.5. Two free ports
    // show that the chain is still closed.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5), Near(3.5)));
    EXPECT_EQ(FreePortCount(), 2u);

    Run("undo");
    // With the bend reserved, #3 cannot give way to #4. The click is not followed, and the joint
    // stays at the hovered 1.5, which leaves 1 and 2.5.
    Run("select #2\nreserve 7\n" + Grab("2.45 2 #3") + "hover 1.5 2\nclick 0 2");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5), Near(1), Near(2.5)));
}

TEST_F(MoveConnection, IsOfferedOnlyAtAJointOfTwoStraights)
{
    RouteDuctWithTakeOff();
    Run(Route({"0 4", "1.5 4", "1.5 6"}));
    // In turn: a free end, a point along a straight, a whole straight, the place where the
    // take-off sits on its host, and a joint between a straight and a bend.
    for (const std::string pick : {"0 0", "1 0", "#1", "3 0.251 #2", "1 4 #5"}) {
        Run("pick " + pick);
        EXPECT_THAT(Dump()["palette"], Not(Contains("Move Connection"))) << pick;
    }
}

}  // namespace
