// Moving, inserting and elevating the nodes of rigid routes.

#include "tests/editing/EditingScenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testing;
using Kelvra::BasicPoint;
using Testing::At;
using Testing::Json;
using Testing::Near;

auto Degrees(double angle)
{
    return DoubleNear(angle, 1e-3);
}

class RigidNodes : public Testing::EditingScenario {
protected:
    static auto EndsAt(const BasicPoint& a, const BasicPoint& b)
    {
        return UnorderedElementsAre(At(a.x, a.y, a.z), At(b.x, b.y, b.z));
    }

    /// A rectangular riser of 0.5 by 0.3 from 0 to 5 m, joined to nothing, seen in 3D.
    static std::string FreeRectangularRiser()
    {
        return R"(set Width 0.5
                  set Height 0.3
                  press "Start Routing"
                  click 0 0
                  press "Vertical Rise"
                  set Elevation 5
                  press OK
                  press "Finish Routing"
                  window 3d)"
               "\n";
    }

    struct PortAxes {
        Kelvra::Vector3 direction, width;
    };
    static PortAxes AxesOf(const Json& port)
    {
        const auto vector = [&](const char* name) {
            return Kelvra::Vector3{port[name][0], port[name][1], port[name][2]};
        };
        return {vector("direction"), vector("widthDirection")};
    }
};

TEST_F(RigidNodes, ARefusedPositionFallsBackToTheLastAcceptedOne)
{
    Run(Pipe({"0 0", "4 0", "4 4"}) +
            "pick 4 0\naction Move Node\nprobe\nhover 3 1\nhover 2.02 1.98\nprobe\nclick 2.02 1.98",
        {[] { EXPECT_EQ(Status(), "Reposition Node.     "); },
         [] { EXPECT_EQ(Status(), "Reposition Node.     Bend angle limit reached."); }});

    EXPECT_THAT(Corners(), ElementsAre(At(3, 1, 2.4)));
    EXPECT_THAT(BendAngles(), ElementsAre(Degrees(53.130)));
    EXPECT_THAT(FreePorts(), EndsAt({0, 0, 2.4}, {4, 4, 2.4}));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Move Node"));
    EXPECT_THAT(Dump()["selection"], UnorderedElementsAre(1, 2, 3));
}

TEST_F(RigidNodes, ABendDraggedIntoLineVanishes)
{
    Run(Pipe({"0 0", "4 0", "4 4"}) + Drag("4 0", "Move Node", "2 2"));
    EXPECT_THAT(Tools(), ElementsAre("PRS", "PRS"));
    EXPECT_THAT(StraightLengths(), Each(Near(2.828427)));
    EXPECT_EQ(FreePortCount(), 2);
}

TEST_F(RigidNodes, TheNeighbouringBendsTurnAboutTheirCorners)
{
    Run(Duct({"0 -3", "0 0", "4 0", "4 4", "8 4"}) + Drag("4 0", "Move Node", "5 -1"));
    EXPECT_THAT(Corners(), ElementsAre(At(0, 0, 2.4), At(5, -1, 2.4), At(4, 4, 2.4)));
    EXPECT_THAT(BendAngles(), ElementsAre(Degrees(101.310), Degrees(112.620), Degrees(101.310)));
    EXPECT_THAT(FreePorts(), EndsAt({0, -3, 2.4}, {8, 4, 2.4}));
    EXPECT_THAT(StraightLengths(), Each(Le(1.95 + 1e-6)));
}

TEST_F(RigidNodes, ANeighbourThatIsNoLongerNeededVanishes)
{
    Run(Pipe({"0 -3", "0 0", "4 0", "4 4"}) + Drag("4 0", "Move Node", "0 4"));
    EXPECT_THAT(Corners(), ElementsAre(At(0, 4, 2.4)));
    EXPECT_THAT(FreePorts(), EndsAt({0, -3, 2.4}, {4, 4, 2.4}));
}

TEST_F(RigidNodes, AVeryShortStraightTurnsWithItsSection)
{
    Run(Duct({"0 0", "0.002 0"}) + Drag("0.002 0", "Stretch", "0.2 0.004"));
    const Json port = Elements().at(0)["ports"][1];
    EXPECT_THAT(port["widthDirection"][0].get<double>(), Near(-port["direction"][1].get<double>()));
    EXPECT_THAT(PortPosition(Elements().at(0), 1), At(0.2, 0.004, 2.4));
}

TEST_F(RigidNodes, ABendDroppedOnItsNeighbourMergesWithIt)
{
    Run(Pipe({"0 -3", "0 0", "4 0", "4 4", "8 4"}));
    for (const std::string corner : {"0 0", "4 4"}) {
        Run(Drag("4 0", "Move Node", corner));
        EXPECT_THAT(Corners(), ElementsAre(At(0, 0, 2.4), At(4, 4, 2.4)));
        EXPECT_THAT(BendAngles(), Each(Degrees(45)));
        EXPECT_THAT(FreePorts(), EndsAt({0, -3, 2.4}, {8, 4, 2.4}));
        Run("undo");
    }
}

TEST_F(RigidNodes, ARectangularRisersBendDroppedOnTheOtherTakesTheRiserAway)
{
    // Both bends stand upright, so their ports give the straights' width as their height.
    Run(R"(set Width 0.4
           set Height 0.3
           press "Start Routing"
           click 0 0
           click 5 0
           press "Vertical Rise"
           set Elevation 6
           press OK
           click 10 0
           press "Finish Routing"
           window 3d)"
        "\n");
    for (const auto& [from, to] : {std::pair{6.0, 2.4}, std::pair{2.4, 6.0}}) {
        SCOPED_TRACE(from);
        Run(Drag(fmt::format("5 0 {}", from), "Elevate Node", fmt::format("5 0 {}", to)) + "check");
        EXPECT_THAT(Corners(), ElementsAre(At(5, 0, to)));
        EXPECT_THAT(FreePorts(), EndsAt({0, 0, 2.4}, {10, 0, 6}));
        EXPECT_THAT(Dump()["selection"], IsEmpty());
        Run("undo");
    }
}

TEST_F(RigidNodes, ANeighbourWithoutRoomUsesUpTheRunBeyondAndMovesItsCorner)
{
    Run(Duct({"0 -0.5", "0 0", "4 0"}) + "tool DFT\nclick 0 -0.5\n" + Drag("4 0", "Stretch", "3 -3"));
    ASSERT_THAT(Corners(), ElementsAre(FieldsAre(Near(0), Gt(0.01), Near(2.4))));
    EXPECT_THAT(FreePorts(), ElementsAre(At(3, -3, 2.4)));
    EXPECT_EQ(Elements("DFT").front()["ports"][0]["partner"][0], Elements("DBF").front()["id"]);
}

TEST_F(RigidNodes, AStraightTooShortForTheNeighboursNewLegGivesWayAndTheBendJoinsWhatLayBeyond)
{
    // A tee's branch leaves through 0.05 m of straight into a 45 degree bend, whose leg is 0.124 m.
    Run("press Oval\n" + Route({"0 0", "8 0"}) + "tool DTJ\nclick 4 0\nclick 4 1\ncancel\n" +
        Route({"4 0.3", "4 0.474", "5 1.474"}));
    ASSERT_EQ(Elements("DRS").size(), 7u);

    Run(Drag("5 1.474", "Stretch", "1 -6"));
    const Json tee = Elements("DTJ").front();
    const Json bend = Elements("DBF").front();
    EXPECT_EQ(tee["ports"][2]["partner"], Json::array({bend["id"], 0}));
    EXPECT_THAT(PortPosition(bend, 0), At(4, 0.3, 2.4));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(8, 0, 2.4), At(1, -6, 2.4)));
    EXPECT_EQ(UndoNames().back(), "Move Node");
}

TEST_F(RigidNodes, AStraightBetweenBothNeighboursOfARingIsUsedUpFromOneSideAndStillJoinsThem)
{
    // Three bends close a ring. Without connector lengths, one neighbour of the moved bend takes up all of
    // the straight between the two neighbours, and the other has already moved its end of that straight.
    Run(R"(press "Routing Options"
           choose "Connection Type" "Simple Body"
           set Width 0.3
           set Height 0.2
           )" +
        Duct({"0 0", "0 4"}) + "press \"Start Routing\"\nclick 0 0\nclick -1.068 -2.856\nclick 0 4\n" +
        Drag("-1.068 -2.856", "Move Node", "-1.264 -1.198"));
    EXPECT_THAT(StraightLengths(),
                ElementsAre(DoubleNear(0.5955, 1e-4), DoubleNear(1.8323, 1e-4), DoubleNear(1.3716, 1e-4)));
    EXPECT_EQ(FreePortCount(), 0);
    EXPECT_EQ(UndoNames().back(), "Move Node");
}

TEST_F(RigidNodes, ABendIsMadeWhereAChainEndsAtATerminal)
{
    Run(Duct({"0 0", "4 0"}) + "tool DFT\nclick 4 0");
    const Json terminal = Elements("DFT").front();

    Run(Drag("0 0", "Stretch", "0 2"));
    EXPECT_THAT(Corners(), ElementsAre(FieldsAre(Lt(4), Near(0), Near(2.4))));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 2, 2.4)));
    EXPECT_EQ(Elements("DFT").front()["ports"][0]["position"], terminal["ports"][0]["position"]);

    Run("undo\n" + Drag("0 0", "Stretch", "-1 0"));
    EXPECT_THAT(Corners(), IsEmpty());
    EXPECT_THAT(FreePorts(), ElementsAre(At(-1, 0, 2.4)));
}

TEST_F(RigidNodes, ANewBendOnARectangularDuctStandsUprightForAnElevation)
{
    Run(Duct({"0 0", "4 0"}) + "tool DFT\nclick 4 0\nwindow 3d\n" + Drag("0 0 2.4", "Elevate Node", "0 0 4"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 4)));
    const Json straight = Elements("DRS").front()["ports"][0];
    EXPECT_EQ(Elements("DBF").at(0)["ports"][0]["width"], straight["height"]);
}

TEST_F(RigidNodes, ABendWithUnequalThroatsStaysOnItsCorner)
{
    Run("tool DBF\ndefault MEP_BendTypeID 2\ndefault ConThroatLength_1 0.1\ndefault ConThroatLength_2 0.3\n" +
        Duct({"0 0", "4 0"}) + "tool DBF\nclick 4 0\nclick 4 3");
    const BasicPoint corner = Corners().at(0);
    Run(Drag("0 0", "Stretch", "0 1"));
    EXPECT_THAT(Corners(), ElementsAre(At(corner.x, corner.y, corner.z)));
    EXPECT_EQ(Elements("DBF").front()["parameters"]["MEP_BendStyleID"], 2);
    EXPECT_EQ(FreePortCount(), 2);
}

TEST_F(RigidNodes, ACornerIsElevatedOnItsVertical)
{
    Run(Pipe({"0 0", "4 0", "4 4"}) + "window 3d\n" + Drag("4 0 2.4", "Elevate Node", "4 0.2 3.4"));
    EXPECT_THAT(Corners(), ElementsAre(At(4, 0, 3.4)));
    EXPECT_THAT(BendAngles(), ElementsAre(Degrees(93.372)));
    EXPECT_THAT(FreePorts(), EndsAt({0, 0, 2.4}, {4, 4, 2.4}));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Elevate Node"));
    EXPECT_EQ(Dump()["view"]["window"], "3d");
}

TEST_F(RigidNodes, AFreeEndDroppedOnTheLastCornerTakesTheLastLegAway)
{
    Run(Pipe({"0 0", "4 0", "4 4"}) + Drag("4 4", "Stretch", "4 0"));
    EXPECT_THAT(Tools(), ElementsAre("PRS"));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Move Node"));
}

TEST_F(RigidNodes, DevicesAndTakeOffsSwingWithTheirRunAndKeepTheirDistanceFromTheFixedEnd)
{
    Run(Pipe({"0 0", "5 0"}) + "tool PIL\nclick 3 0\ntool PTOJ\nclick 1 0\nclick 1 1");
    const double device = PortPosition(Elements("PIL").front(), 0).x;
    const std::size_t freePorts = FreePortCount();

    Run(Drag("5 0", "Stretch", "0 6"));
    EXPECT_THAT(PortPosition(Elements("PIL").front(), 0), At(0, device, 2.4));
    EXPECT_THAT(PortPosition(Elements("PTOJ").front(), 1), FieldsAre(Lt(0), Near(1), Near(2.4)));
    EXPECT_EQ(FreePortCount(), freePorts);

    Run(Drag("0 6", "Stretch", "0 2.5"));
    EXPECT_LT(PortPosition(Elements("PIL").front(), 1).y, 2.5 + 1e-6);
    EXPECT_THAT(FreePorts(), Contains(At(0, 2.5, 2.4)));
}

TEST_F(RigidNodes, ATakeOffOnATiltedRiserStillFacesTheWayItFaced)
{
    Run(R"(press Circular
           press "Start Routing"
           click 0 0
           press "Vertical Rise"
           set 4 6.4
           press OK
           press "Finish Routing"
           window 3d
           tool DTOJ
           click 0 0 4
           click 0 1 4
           cancel
           )" +
        Drag("0 0 6.4", "Stretch", "0 1 6.4"));

    const Kelvra::Vector3 riser = PortPosition(Elements("DRS").back(), 1) - BasicPoint{0, 0, 2.4};
    const Json outlet = Elements("DTOJ").front()["ports"][0];
    const Kelvra::Vector3 facing{outlet["direction"][0], outlet["direction"][1], outlet["direction"][2]};
    EXPECT_THAT(riser.Normalized().Dot(facing), Near(0));
    EXPECT_GT(facing.y, 0.9);
}

TEST_F(RigidNodes, AnInsertedNodeLeavesEachTakeOffOnItsOwnLeg)
{
    Run(Pipe({"0 0", "6 0"}) + "tool PTOJ\nclick 1 0\nclick 1 1\nclick 5 0\nclick 5 1");
    Run("pick 3 0\naction Insert Node\nprobe\nclick 3 4",
        {[] { EXPECT_EQ(Status(), "Define new Node.     "); }});

    EXPECT_THAT(Corners(), ElementsAre(At(3, 4, 2.4)));
    EXPECT_EQ(FreePortCount(), 4);
    for (const Json& straight : Elements("PRS")) EXPECT_THAT(straight["ports"], SizeIs(3));
    EXPECT_EQ(UndoNames().back(), "Insert Node");
}

TEST_F(RigidNodes, ANodeInsertedInLineOnlySplitsTheStraight)
{
    Run(Pipe({"0 0", "4 0"}) + "tool PFT\nclick 4 0");
    for (const double x : {1.0, 3.0}) {
        Run(Drag("1 0", "Insert Node", std::to_string(x) + " 0"));
        EXPECT_THAT(Tools(), ElementsAre("PRS", "PFT", "PRS"));
        EXPECT_THAT(StraightLengths(), ElementsAre(Near(x), Near(4 - x)));
        EXPECT_EQ(FreePortCount(), 1);
        Run("undo");
    }
}

TEST_F(RigidNodes, AFreeEndElevatedByAHairTiltsItsRunAndKeepsItsJoints)
{
    // A rise of 0.04 mm over metres is a slope below the angle that counts as level, but laid level the
    // straights would end beside the ports of their neighbours.
    const std::string ductRiserWithValve = R"(set Width 0.5
                                              set Height 0.3
                                              press "Start Routing"
                                              click 0 0
                                              click 5 0
                                              press "Vertical Rise"
                                              set Elevation 4.5
                                              press OK
                                              press "Finish Routing"
                                              tool DIL
                                              click 4.2 0)"
                                           "\n";
    for (const std::string& network : {Pipe({"0 0", "5 0", "5 4"}), ductRiserWithValve}) {
        SCOPED_TRACE(network);
        Run("new\n" + network + "window 3d\npick 0 0 2.4\naction Elevate Node\ntype 1 2.40004\nenter");
        EXPECT_THAT(UndoNames(), Contains("Elevate Node"));
        EXPECT_THAT(FreePorts(), Contains(At(0, 0, 2.40004)));
        EXPECT_EQ(FreePortCount(), 2);
    }
}

// Raised by a little more than what counts as level over the straight, but by less over the bend's leg as
// well, the round bend laid along the axes would keep its leg level, apart from the straight.
TEST_F(RigidNodes, ARoundBendTiltsWithAFreeEndElevatedByLittleMoreThanAHair)
{
    const std::vector<std::string> route{"0 0", "0 -4.5", "-2 -4.5"};
    for (const std::string& network :
         {Pipe(route), "choose Domain Ductwork\nset Elevation 2.4\npress Circular\n" + Route(route)}) {
        SCOPED_TRACE(network);
        Run("new\n" + network + "window 3d\npick -2 -4.5 2.4\naction Elevate Node\ntype 1 2.40002\nenter");
        EXPECT_EQ(UndoNames().back(), "Elevate Node");
        EXPECT_EQ(FreePortCount(), 2);
    }
}

// Raised by just what counts as level over the leg, the short last straight laid between its rounded ends
// would come out steeper than the rest of the run by a rounding, and beyond the tolerance of the level bend.
TEST_F(RigidNodes, AShortStraightOfARaisedRunLiesAlongTheRun)
{
    Run("choose Domain Ductwork\nset Elevation 2.4\npress Circular\n" + Route({"0 0", "0 4.5", "-7.5 4.5"}) +
        "window 3d\npick 0 0 2.4\naction Elevate Node\ntype 1 2.40004\nenter");
    EXPECT_EQ(UndoNames().back(), "Elevate Node");
    EXPECT_EQ(FreePortCount(), 2);
}

// The host turned the duct a hair off the axes. Laid along the run beyond rather than the axis, the bend must
// also turn from that run, or its near leg ends up beside the raised straight.
TEST_F(RigidNodes, ARoundBendRaisedOnARunTurnedAHairTurnsFromThatRun)
{
    Run("choose Domain Ductwork\nset Elevation 2.4\npress Circular\n" + Route({"0 0", "3 0", "3 1.3"}) +
        "select all\nrotate 0 0 0.0004\nselect none\nwindow 3d\npick 2.999990924 1.300020944 2.4\n"
        "action Elevate Node\ntype 1 2.5\nenter\ncheck");
    EXPECT_EQ(UndoNames().back(), "Elevate Node");
    EXPECT_EQ(AlertTexts().back(), "MEP topology check success!");
    EXPECT_EQ(FreePortCount(), 2);
}

// With nothing at its far end to part from, a straight that the host turned a hair off an axis is laid along
// it.
TEST_F(RigidNodes, AStraightStretchedToAFreeEndLiesOnTheAxisItIsAHairOff)
{
    Run(Pipe({"0 0", "6 0"}) + "select all\nrotate 0 0 0.0004\nselect none\n" +
        Drag("5.99999985 0.0000418879", "Stretch", "9 0.0000628"));
    ASSERT_EQ(Elements().size(), 2);
    EXPECT_EQ(Elements().back()["ports"][1]["direction"], Json({1.0, 0.0, 0.0}));
    EXPECT_EQ(FreePortCount(), 2);
}

// The host turned the tray a little more than a hair off the y axis, and the stretch turns it back by less,
// so that the straight it adds and the bend lie a hair off the axis and the old straights stay where they
// are. Laid along the axis, the new straight would no longer face the old one that it joins, nor the bend the
// one before it.
TEST_F(RigidNodes, AStraightAddedToARunTurnedAHairFacesTheStraightThatItJoins)
{
    Run("choose Domain Cabling\nset Elevation 2.4\n" + Route({"0 0", "0 6", "-7.5 6"}) +
        "select all\nrotate 0 0 0.0006\nselect none\n" +
        Drag("0 0", "Stretch", "4.719755118e-07 -0.9999999999") + "check");
    EXPECT_EQ(UndoNames().back(), "Move Node");
    EXPECT_EQ(AlertTexts().back(), "MEP topology check success!");
    EXPECT_EQ(FreePortCount(), 2);
}

// Routed along the axes, the bend recorded the straight as lying along x; the host turned both a hair, and
// the stretch turns the straight a hair further, beyond the tolerance of that record, while the bend stays.
TEST_F(RigidNodes, ABendKeepsASoundRecordOfAStraightThatAStretchTurnsAHairFurther)
{
    Run("choose Domain Cabling\nset Elevation 2.4\n" + Route({"0 0", "-1.3 0", "-1.3 3", "-4.3 3"}) +
        "select all\nrotate 0 0 0.0004\nselect none\n" + Drag("0 0", "Stretch", "2.5 2.745329252e-05") +
        "check");
    EXPECT_EQ(UndoNames().back(), "Move Node");
    EXPECT_EQ(AlertTexts().back(), "MEP topology check success!");
}

// The host turned the duct a hair off the axes and moved the bend a hair aside, and the stretch turns the
// first straight by a little more than a hair. The bend's own turn towards the new end lies within the
// tolerance, but left as it was, the bend would no longer face the straight.
TEST_F(RigidNodes, ABendThatAStretchTurnsWithinTheToleranceStillFacesTheStraight)
{
    Run(Duct({"0 0", "0 -2", "-7.5 -2"}) +
        "select all\nrotate 0 0 -0.0006\nselect #2\nmove 0.000008 0\nselect none\n" +
        Drag("0 0", "Stretch", "3.314159265e-05 0.3") + "check");
    EXPECT_EQ(UndoNames().back(), "Move Node");
    EXPECT_EQ(AlertTexts().back(), "MEP topology check success!");
    EXPECT_EQ(FreePortCount(), 2);
}

// The host turned the tray a hair off the axes. Turned from the y axis, the bend beyond the moved one would
// leave its far port where the last straight, laid again from its free end, no longer faces it.
TEST_F(RigidNodes, ABendTurnedTowardsAMovedNodeStaysJoinedToTheRunBeyond)
{
    Run("choose Domain Cabling\nset Elevation 2.4\n" + Route({"0 0", "0 2", "-6 2", "-6 3.3"}) +
        "select all\nrotate 0 0 0.0004\nselect none\n" +
        Drag("-1.396263402e-05 2", "Move Node", "-0.600010472 1.499995811") + "check");
    EXPECT_EQ(UndoNames().back(), "Move Node");
    EXPECT_EQ(AlertTexts().back(), "MEP topology check success!");
    EXPECT_EQ(FreePortCount(), 2);
}

// The host turned the pipe a hair off the y axis. Split where the new node stays, or where it is dragged
// along the line between the far ends, each piece laid from its free end along the axis would end beside the
// other.
TEST_F(RigidNodes, APipeTurnedAHairAndSplitOnItsLineStaysJoined)
{
    for (const std::string target : {"-1.308996939e-05 1.5", "-1.963495408e-05 2.25"}) {
        SCOPED_TRACE(target);
        Run("new\n" + Pipe({"0 0", "3 0"}) + "select all\nrotate 0 0 90.0005\nselect none\n" +
            Drag("-1.308996939e-05 1.5", "\"Insert Node\"", target) + "check");
        EXPECT_EQ(UndoNames().back(), "Insert Node");
        EXPECT_EQ(AlertTexts().back(), "MEP topology check success!");
        EXPECT_EQ(FreePortCount(), 2);
    }
}

TEST_F(RigidNodes, ASlopedRectangularRunStaysInItsUprightPlane)
{
    Run(Duct({"0 0", "4 0"}) + "tool DFT\nclick 0 0\nwindow 3d\n" + Drag("4 0 2.4", "Elevate Node", "4 0 4") +
        "window plan");
    Run(Drag("4 0", "Stretch", "6 1"));
    EXPECT_THAT(LastShownStatus(), EndsWith("Input limited by editing constraints."));
    EXPECT_THAT(FreePorts(), ElementsAre(At(6, 0, 4)));
}

TEST_F(RigidNodes, ARectangularBendAtTheFootOfARiserStaysInThePlaneOfItsLegs)
{
    Run(R"(set Width 0.3
           set Height 0.2
           press "Start Routing"
           click 0 0
           type Slope 5
           click 4 0
           press "Vertical Rise"
           set Elevation 5
           press OK
           press "Finish Routing"
           window 3d)");
    const BasicPoint corner = Corners().at(0);
    Run(fmt::format("pick {0} {1} {2}\naction Move Node\nclick 4.2 0.5 {2}", corner.x, corner.y, corner.z));
    EXPECT_THAT(LastShownStatus(), EndsWith("Input limited by editing constraints."));
    EXPECT_THAT(Corners(), ElementsAre(At(4.2, 0, corner.z)));
    EXPECT_EQ(FreePortCount(), 2);
}

TEST_F(RigidNodes, AnUprightBendDraggedOffItsPlaneStaysUprightWhenANeighbourWithoutRoomWouldTurn)
{
    // The bend at the far end of the level leg is joined straight to the next bend, so any turn moves its
    // corner, and the legs of the dragged bend would no longer span an upright plane.
    Run("choose Domain Cabling\nset Elevation 2.4\n" + Route({"0 0", "5 0", "5 1", "9 1"}) +
        "tool CTJ\nclick 2.5 0\nclick 2.5 -1\nwindow 3d\n" + Drag("0 0 2.4", "Elevate Node", "0 0 2.6"));
    const BasicPoint corner = Corners().back();
    Run(fmt::format("pick {0} {1} {2}\naction Move Node\nclick {3} 0.05 {2}", corner.x, corner.y, corner.z,
                    corner.x - 0.2));
    EXPECT_THAT(LastShownStatus(), EndsWith("Input limited by editing constraints."));
    EXPECT_THAT(Corners(), ElementsAre(At(5, 0, 2.4), At(5, 1, 2.4), At(corner.x - 0.2, 0, corner.z)));
    EXPECT_EQ(FreePortCount(), 3);
}

TEST_F(RigidNodes, ALevelBendCannotBeDraggedWhereAnUprightNeighbourWouldTiltItsLeg)
{
    // Behind the short slope, the upright bend at its top must turn and drop its corner, so the leg to the
    // dragged bend would slope while its other leg stays level.
    Run(R"(set Width 0.4
           set Elevation 2.4
           press "Start Routing"
           click 0 0
           click 6 0
           set Elevation 2.5
           click 6.4 0
           click 10 0
           click 10 4
           press "Finish Routing")");
    RunWithoutChange(Drag("10 0", "Move Node", "3 0"));
    EXPECT_THAT(LastShownStatus(), EndsWith("No valid input position available."));
}

TEST_F(RigidNodes, ATiltedRiserKeepsItsSectionSquareToItsAxisWhenItsFootMoves)
{
    Run(R"(choose Domain Pipework
           set Elevation 4.5
           press "Start Routing"
           click 0 0
           click 4 0
           press "Vertical Rise"
           set Elevation 2.4
           press OK
           click 4 4
           press "Finish Routing"
           window 3d
           pick 4 0 4.5
           action Move Node
           click 3.5 0.6 4.5
           pick 4 0 2.4
           action Move Node
           click 6 1 2.4)");
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Move Node", "Move Node"));
    for (const Json& element : Elements()) {
        for (const Json& port : element["ports"]) {
            const auto [direction, width] = AxesOf(port);
            EXPECT_THAT(direction.Dot(width), Near(0)) << '#' << element["id"];
        }
    }
}

TEST_F(RigidNodes, ARectangularRiserSwungAskewKeepsOneSideOfItsSectionLevel)
{
    Run(FreeRectangularRiser() + Drag("0 0 2.4", "Stretch", "1 0.6 2.4"));
    EXPECT_THAT(FreePorts(), Contains(At(1, 0.6, 2.4)));
    for (const Json& element : Elements()) {
        for (const Json& port : element["ports"]) {
            const auto [direction, width] = AxesOf(port);
            const double lowest = std::min(std::abs(width.z), std::abs(direction.Cross(width).z));
            EXPECT_THAT(lowest, Near(0)) << '#' << element["id"];
        }
    }
}

TEST_F(RigidNodes, ANodeInsertedAskewInAFreeRectangularRiserGivesItsBendTheSectionOfItsStraights)
{
    Run(FreeRectangularRiser());
    // Nearer the riser's width than its height, the other way round, and on a diagonal of its section, where
    // both are as near.
    for (const std::string target :
         {"1.1 -2.25 3.7", "2.25 -1.1 3.7", "1 1 3.7", "-2 2 3.7", "1.768 1.768 3.7"}) {
        Run(Drag("0 0 3.7", "Insert Node", target));
        EXPECT_THAT(Corners(), SizeIs(1)) << target;
        EXPECT_EQ(FreePortCount(), 2) << target;
        Run("undo");
    }
}

TEST_F(RigidNodes, ABendBeforeABlockedStraightIsNotRolledOverToTurnTheOtherWay)
{
    // Turning the other way would turn the bend's width round where the blocked straight holds it.
    for (const std::string block :
         {"switch shared-project on\nreserve 7", "layer add Kept\nchange layer Kept\nlayer lock Kept"}) {
        SCOPED_TRACE(block);
        Run("new\n" + Duct({"0 0", "6 0", "6 4"}) + "select #3\n" + block + "\nselect none");
        RunWithoutChange(Drag("6 2", "Insert Node", "8 -3"));
        Run(Drag("6 2", "Insert Node", "8 2") + "check");
        EXPECT_EQ(UndoNames().back(), "Insert Node");
        EXPECT_EQ(LastAlert(), "MEP topology check success!");
    }
}

TEST_F(RigidNodes, EachRefusalSaysWhyAndChangesNothing)
{
    Run(Pipe({"0 0", "4 0", "4 4", "8 4"}));
    const struct {
        std::string from, item, to, message;
    } refusals[]{
        {"4 0", "Move Node", "4.01 3.95", "Segment too short, unable to insert fitting."},
        {"4 0", "Move Node", "1 3.98", "Bend angle limit reached."},
        {"4 0", "Move Node", "6 4", "No valid input position available."},
        {"4 0", "Move Node", "100 -100", "Segment length limit reached."},
        {"0 0", "Stretch", "3.99 0", "Segment too short, unable to insert fitting."},
        {"0 0", "Stretch", "4.05 -4", "Bend angle limit reached."},
        {"0 0", "Stretch", "4 2", "No valid input position available."},
        {"0 0", "Stretch", "-100 0", "Segment length limit reached."},
    };
    for (const auto& [from, item, to, message] : refusals) {
        RunWithoutChange(Drag(from, item, to));
        EXPECT_EQ(LastShownStatus(), "Reposition Node.     " + message) << item << " to " << to;
    }
}

TEST_F(RigidNodes, AnEditThatIsGivenUpChangesNothing)
{
    Run(Pipe({"0 0", "4 0", "4 4", "8 4"}) + "tool PFT\nclick 0 0\nwindow 3d");
    for (const std::string start : {"pick 4 0 2.4\naction Move Node\n", "pick 4 0 2.4\naction Elevate Node\n",
                                    "pick 8 4 2.4\naction Stretch\n", "pick 8 4 2.4\naction Elevate Node\n",
                                    "pick 2 0 2.4\naction Insert Node\n"}) {
        RunWithoutChange(start + "cancel");
        RunWithoutChange(start + "hover 5 -2 4\nback");
        RunWithoutChange("switch refuse-planes on\n" + start + "switch refuse-planes off");
    }
    RunWithoutChange("pick 4 0 2.4\naction Move Node\nhover 5 -2 2.4\nclick 4 0 2.4");
    RunWithoutChange(Drag("4 2 2.4", "Insert Node", "4 4 2.4"));
}

TEST_F(RigidNodes, TheFeedbackShowsBothLegsAtTheCursor)
{
    const auto expectLegs = [] {
        const Json lines = Dump()["feedback"]["rubberBand"];
        EXPECT_THAT(lines, Contains(Json::parse("[[0, 0, 2.4], [3, 1, 2.4]]")));
        EXPECT_THAT(lines, Contains(Json::parse("[[4, 4, 2.4], [3, 1, 2.4]]")));
        EXPECT_THAT(lines, SizeIs(Ge(2 * 12)));
    };
    Run(Pipe({"0 0", "4 0", "4 4"}) + "pick 4 0\naction Move Node\nhover 3 1\nprobe\ncancel", {expectLegs});
}

}  // namespace
