#include "tests/commands/EditScenario.h"

namespace {

using testing::ElementsAre;
using Testing::Json;
using Testing::Near;

class Intersect : public Testing::EditScenario {
protected:
    static inline const std::string JoinAll = "select all\nintersect";

    static std::string Narrow() { return "tool DRS\ndefault width 0.3\n"; }

    /// A duct that rises from 1 to 3, 0.4 across y and 0.3 across x, and the tool for a duct 0.4 wide beside
    /// it.
    static std::string Riser()
    {
        return "set Width 0.4\nset Elevation 1\npress \"Start Routing\"\nclick 0 0\npress \"Vertical Rise\"\n"
               "set Elevation 3\npress OK\npress \"Finish Routing\"\nselect #2\ndelete\ntool DRS\n"
               "default width 0.4\n";
    }
    static inline const std::string Round = "default shape round\ndefault diameter 0.3\n";
};

// The corner is at (2, 0), and the bend's legs are 0.5.
TEST_F(Intersect, TwoDuctsEndAtTheBendWhereverTheyEndedBefore)
{
    for (const double firstLength : {1.0, 1.5, 1.8, 2.0, 3.0}) {
        for (const double secondStart : {1.0, 0.5, 0.2, 0.0, -0.5}) {
            SCOPED_TRACE(fmt::format("{} and {}", firstLength, secondStart));
            Edit("new\n" + Straight(0, 0, firstLength) + Straight(7, secondStart, 2 - secondStart, 90) +
                 "select #2\nmove -5 0\n" + JoinAll);
            EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DBF"));
            EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5), Near(1.5)));
            EXPECT_THAT(FreePorts(), ElementsAre(InPlan(0, 0), InPlan(2, 2)));
            EXPECT_EQ(Dump()["selection"], Json({1, 2, 3}));
            EXPECT_EQ(UndoNames().back(), "Intersect");
        }
    }
}

TEST_F(Intersect, EveryDomainIsJoinedAtAnyAngle)
{
    for (const char* tool : {"DRS", "PRS", "CRS"}) {
        SCOPED_TRACE(tool);
        Edit("new\n" + Straight(0, 0, 1, 0, tool) + Straight(3, 1, 1, 45, tool) + JoinAll);
        EXPECT_EQ(FreePortCount(), 2);
        EXPECT_THAT(Elements().back()["parameters"]["MEP_BendAngle"].get<double>(), Near(45));
    }
}

TEST_F(Intersect, TheTransitionGoesWhereThereIsRoomForIt)
{
    const auto transitionEnds = [] {
        return std::vector{PortPosition(Elements("DTF").at(0), 0), PortPosition(Elements("DTF").at(0), 1)};
    };
    Edit(Straight(0, 0, 1) + Narrow() + Straight(2, 1, 1, 90) + JoinAll);
    EXPECT_THAT(transitionEnds(), ElementsAre(InPlan(1.7, 0), InPlan(1.4, 0)));

    // The first duct ends exactly at the bend, or reaches into it, or runs past the corner.
    for (const double length : {1.5, 1.8, 3.0}) {
        Edit("new reset\n" + Straight(0, 0, length) + Narrow() + Straight(2, 1, 1, 90) + JoinAll);
        EXPECT_THAT(transitionEnds(), ElementsAre(InPlan(2, 0.5), InPlan(2, 0.8))) << length;
        EXPECT_EQ(FreePortCount(), 2);
    }
}

// The duct that joins the riser is 0.4 wide and 0.3 high, or round.
TEST_F(Intersect, ATransitionBeforeOrAfterARiserIsTurnedToFitBothItsNeighbours)
{
    // Where the duct starts and which way it runs, and whether it is round.
    const std::tuple<Kelvra::BasicPoint, double, std::string> ducts[] = {
        {{0, 1, 4}, 90, ""},
        {{0, -1, 4}, -90, ""},
        {{0, 1, 0}, 90, ""},
        {{0, 1, 3.3}, 90, Round},
        {{0.6, 0.8, 4}, 53.130102, Round},
    };
    for (const auto& [start, angle, shape] : ducts) {
        SCOPED_TRACE(fmt::format("{} at {}", angle, start.z));
        Edit(fmt::format("new reset\n{}{}default level {}\n", Riser(), shape, start.z) +
             Straight(start.x, start.y, 2, angle) + "select #1 #3\nintersect");
        EXPECT_THAT(Tools(), testing::Contains("DTF"));
        EXPECT_EQ(FreePortCount(), 2);
    }
}

// A bend cannot stand on the turned riser, but it can on the round duct, with the transition on the riser.
TEST_F(Intersect, ARiserTurnedAgainstTheBendJoinsWhicheverIsSelectedFirst)
{
    for (const char* selection : {"select #1 #3\n", "select #3 #1\n"}) {
        SCOPED_TRACE(selection);
        Edit("new reset\n" + Riser() + "select #1\nrotate 0 0 30\n" + Round + "default level 4\n" +
             Straight(1, 0, 2) + selection + "intersect");
        EXPECT_THAT(Tools(), testing::Contains("DTF"));
        EXPECT_EQ(FreePortCount(), 2);
    }
}

TEST_F(Intersect, TheTransitionTakesTheFlangesOfItsNeighbours)
{
    Edit("tool DRS\ndefault connection Flanged\ndefault MEP_NumConnectionData[1][15] 0.045\n" +
         Straight(0, 0, 1) + Narrow() + Straight(2, 1, 1, 90) + JoinAll);
    EXPECT_EQ(FreePortCount(), 2);
}

TEST_F(Intersect, FreeTakeOffsGoWithThePieceThatIsCutOff)
{
    Edit(Straight(0, 0, 4) + TakeOff(3.5) + TakeOff(2.8) + TakeOff(1) + Straight(2.5, -1, 1, -90) + JoinAll);
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DTOJ", "DRS", "DBF"));
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 6, 4));
}

TEST_F(Intersect, AConnectedEndOrABranchHasTheOtherEndCut)
{
    Edit(Straight(0, 0, 4) + TakeOff(3.5) + Branch(3.5) + Straight(2.5, -1, 1, -90) +
         "select #1 #4\nintersect");
    EXPECT_THAT(Port(1, 0), InPlan(3, 0));

    Edit("new\n" + Straight(0, 0, 3) + Straight(7, -1, 3, 90) + Straight(7, 2, 1) +
         "select #2 #3\nmove -5 -1.2\nselect #1 #2\nintersect");
    EXPECT_THAT(Port(2, 0), InPlan(2, 0.5));
    EXPECT_EQ(FreePortCount(), 2);
}

// The corner at (2, 0) lies on #1, so #2 ends at the bend, 0.5 from the corner, and loses the piece beyond.
TEST_F(Intersect, TheOtherStraightLosesOnlyATakeOffThatMayGoWithThePieceBeyondTheBend)
{
    const std::string crossing = Straight(2, -2, 4, 90) + Straight(0, 0, 4) + TakeOff(3);
    Edit(crossing + JoinAll);
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DBF"));
    EXPECT_THAT(Port(2, 1), InPlan(1.5, 0));

    for (const std::string& keep : {Branch(3), std::string("select #3\nlock\n")}) {
        SCOPED_TRACE(keep);
        Edit("new\n" + crossing + keep);
        ExpectNoEffect(JoinAll);
    }
}

TEST_F(Intersect, ARefusalLeavesNothingBehind)
{
    const std::string duct = Straight(0, 0, 3);
    const std::pair<const char*, std::string> cases[] = {
        {"one segment", duct},
        {"three segments", duct + Straight(2, 1, 1, 90) + Straight(0, 9, 1)},
        {"parallel", duct + Straight(0, 1, 1)},
        {"skew", duct + "default level 3\n" + Straight(2, 1, 1, 90)},
        {"two domains", duct + Straight(2, 1, 1, 90, "PRS")},
        {"trays of two heights",
         Straight(0, 0, 1, 0, "CRS") + "default height 0.05\n" + Straight(2, 1, 1, 90, "CRS")},
        {"too short to be cut", Straight(0, 0, 0.8) + Straight(0.4, 1, 1, 90)},
        {"the other lies within the bend", duct + Straight(2, 0.1, 0.3, 90)},
        {"no room for the transition", Straight(0, 0, 1.8) + Narrow() + Straight(2, 0.4, 1, 90)},
        {"a connected end faces the corner", duct + Straight(2, 3, 1, -90) + "tool DTF\nclick 2 2\n"},
        {"a bend cannot turn the sides of a riser askew to it",
         Riser() + "select #1\nrotate 0 0 45\n" + Round + "default level 3.3\n" + Straight(1, 0, 2)},
    };
    for (const auto& [name, model] : cases) {
        SCOPED_TRACE(name);
        Run("new reset\n" + model);
        ExpectNoEffect(JoinAll);
    }
}

TEST_F(Intersect, ACornerOnTheJoinedEndOfTheOtherSegmentIsRefused)
{
    for (const char* tool : {"DRS", "PRS", "CRS"}) {
        SCOPED_TRACE(tool);
        Run("new reset\n" + Straight(0, 0, 3, 0, tool) + Straight(3, 0, 3, 0, tool) +
            Straight(3, 0.05, 3, -90, tool) + "select #3 #2");
        ExpectNoEffect("intersect");
    }
}

// A pipe bend takes the joint of the end that it is placed on, and flanges lengthen its legs.
TEST_F(Intersect, ABendOnAFlangedEndStillHasItsCornerOnThePoint)
{
    const auto onTheXAxis = testing::FieldsAre(testing::_, Near(0), testing::_);
    const auto pipe = [](double x, double y, const char* joint) {
        return fmt::format("tool PRS\ndefault connection {}\n", joint) + Straight(x, y, 1, 90, "PRS");
    };
    // A welded run, and a flanged pipe that reaches into the bend and is cut back for it.
    Edit(Straight(0, 0, 1.5, 0, "PRS") + Straight(1.5, 0, 1.5, 0, "PRS") + pipe(4, 0.1, "Flanged") +
         "select #2 #3\nintersect");
    EXPECT_THAT(Tools(), ElementsAre("PRS", "PRS", "PRS", "PBF"));
    EXPECT_THAT(Port(2, 1), onTheXAxis);
    EXPECT_THAT(Port(3, 0), testing::FieldsAre(Near(4), testing::_, testing::_));

    // Without the bend, #2 is flanged at its free end and welded at its joined one. A corner on it, next to
    // the joined end, has the flanged end cut.
    Edit("select #3 #4\ndelete\n" + pipe(2.2, 0.5, "Welded") + pipe(2.2, 1.5, "Welded") +
         "select #2 #5\nintersect");
    EXPECT_THAT(Tools(), ElementsAre("PRS", "PRS", "PRS", "PRS", "PBF"));
    EXPECT_THAT(Port(2, 1), onTheXAxis);
    EXPECT_THAT(Port(5, 0), testing::FieldsAre(Near(2.2), testing::_, testing::_));
}

TEST_F(Intersect, WithoutABendPartTheUserIsWarned)
{
    Run(Straight(0, 0, 1) + Straight(2, 1, 1, 90) + "tool DBF\npart Plain Object");
    ExpectNoEffect(JoinAll + "\nanswer Cancel");
    EXPECT_EQ(AlertTexts().size(), 2);
}

}  // namespace
