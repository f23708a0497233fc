/*
 * Plays whole routes from scripted input and checks what they leave in the project: elements,
 * ports, undo steps, alerts, status line and settings. Run takes a script and, where something has
 * to be seen in the middle of a route, one function for each probe line. Route supplies the script
 * of a complete route from its nodes, so tests can lay existing runs first and then start or end
 * on them. Lengths follow from the limit of 1.95 for a straight duct, and a free port count shows
 * whether runs were joined, since a connection uses up two free ports.
 */
#include "routing/CurrentRoutingData.h"
#include "tests/routing/RoutingScenario.h"

#include <fmt/format.h>

namespace {

using namespace testing;
using Testing::At;
using Testing::Json;
using Testing::Near;

class RoutingRun : public Testing::RoutingScenario {
protected:
    static const Routing::CurrentRoutingData& Settings() { return Routing::CurrentRoutingData::Instance(); }

    // The settings object is shared, so a tool that was still active would affect the next script;
    // that is why the idle state is checked along with the project.
    static void ExpectNothingRouted()
    {
        EXPECT_THAT(Elements(), IsEmpty());
        EXPECT_THAT(UndoNames(), IsEmpty());
        EXPECT_TRUE(Settings().IsIdle());
    }
};

// The nodes at 2 0 and 5 0 lie on one line, so the run is divided by the length limit and not at
// the node: 5 = 1.95 + 1.95 + 1.1.
TEST_F(RoutingRun, ClickingTheLastNodeAgainCommitsTheDuctAsOneStep)
{
    Run(R"(press "Start Routing"
           click 0 0
           click 2 0
           click 5 0
           click 5 0)");

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DRS"));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.95), Near(1.95), Near(1.1)));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 2.4)));
    // A partner is given as element id and port index. Ids start at 1, so this is port 0 of the
    // second straight.
    EXPECT_EQ(Elements().at(0)["ports"][1]["partner"], Json({2, 0}));
    for (const Json& straight : Elements()) {
        const Json& port = straight["ports"][0];
        EXPECT_EQ(
            Json({port["width"], port["height"], port["connectionType"], port["system"], straight["layer"]}),
            Json({0.5, 0.3, "Flanged", 2, 19}));
    }
    EXPECT_THAT(UndoNames(), ElementsAre("Routing"));

    // One undo has to remove all three straights, as they were committed together.
    Run("undo");
    EXPECT_THAT(Elements(), IsEmpty());
}

// The same nodes as for a duct give a single straight here, because 5 m is within the limit for a
// pipe.
TEST_F(RoutingRun, APipeIsRoundAndHasItsOwnLengthLimit)
{
    Run("choose Domain Pipework\n" + Route({"0 0", "2 0", "5 0"}));

    ASSERT_THAT(Tools(), ElementsAre("PRS"));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(5.0)));
    EXPECT_EQ(Elements()[0]["ports"][0]["shape"], 2);
}

// Four nodes make two bends. Stepping back removes the second one, and the leg it had shortened
// must reach its node at 4 3 again.
TEST_F(RoutingRun, SteppingBackTakesBackTheLastLegAndItsBend)
{
    Run(R"(press "Start Routing"
           click 0 0
           click 4 0
           click 4 3
           click 8 3
           back
           press "Finish Routing")");

    const std::vector<Json> bends = Elements("DBF");
    ASSERT_THAT(bends, SizeIs(1));
    // The bend turns from x to y at the corner 4 0, so the y of its outlet is the length of its
    // leg, and its inlet lies the same distance before the corner.
    const double leg = PortPosition(bends[0], 1).y;
    EXPECT_THAT(PortPosition(bends[0], 0), At(4 - leg, 0, 2.4));
    EXPECT_THAT(PortPosition(bends[0], 1), At(4, leg, 2.4));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(4, 3, 2.4)));
}

// Each script ends the tool by itself, whether by cancelling, by stepping back past the first node
// or by finishing with fewer than two nodes. Since nothing may remain, the passes need no restart
// between them.
TEST_F(RoutingRun, ARouteThatIsGivenUpLeavesNothing)
{
    for (const char* actions : {"cancel", "back", "press \"Finish Routing\"", "click 0 0\nback",
                                "click 0 0\npress \"Finish Routing\"", "click 0 0\nclick 4 0\nback\nback",
                                "click 0 0\nclick 4 0\nclick 4 3\nclick 8 3\nback\ncancel"}) {
        SCOPED_TRACE(actions);
        Run(std::string("press \"Start Routing\"\n") + actions);
        ExpectNothingRouted();
    }
}

TEST_F(RoutingRun, StartingClearsTheSelectionAndPromptsForEachNode)
{
    Run(Route({"0 0", "1 0"}) + R"(select all
           press "Start Routing"
           probe
           click 0 5
           probe
           press "Constant Slope Angle"
           cancel)",
        {[] {
             EXPECT_THAT(Dump()["selection"], IsEmpty());
             EXPECT_EQ(Status(), "Enter First Node of Duct Path.     Define new segment.");
         },
         [] { EXPECT_THAT(Status(), StartsWith("Enter Next Node of Duct Path.")); }});

    // The slope method pressed during the route does not outlast it.
    EXPECT_EQ(Settings().GetConstructionMethod(), Routing::ConstructionMethod::ConstantElevation);
}

TEST_F(RoutingRun, EveryDomainIsAskedForTheNodesOfADuctPath)
{
    for (const char* domain : {"Ductwork", "Pipework", "Cabling"}) {
        SCOPED_TRACE(domain);
        Restart();
        Run(fmt::format("choose Domain {}\npress \"Start Routing\"\nprobe\nclick 0 0\nprobe\ncancel", domain),
            {[] { EXPECT_EQ(Status(), "Enter First Node of Duct Path.     Define new segment."); },
             [] { EXPECT_EQ(Status(), "Enter Next Node of Duct Path.     Define new segment."); }});
    }
}

// Each ending leaves the tool by another way, and each has to clear the prompt for the next node.
TEST_F(RoutingRun, OnceTheRouteHasEndedTheStatusLineAsksForNoNode)
{
    const std::string start = "press \"Start Routing\"\nclick 0 0\n";
    const std::pair<const char*, std::string> endings[]{
        {"finished", start + "click 4 0\npress \"Finish Routing\""},
        {"on its last node", start + "click 4 0\nclick 4 0"},
        {"stepped back past its first node", start + "back"},
        {"given up", start + "click 4 0\ncancel"},
        {"at a first click whose bend cannot be made",
         "tool DBF\ndefault MEP_NumberConnections 1\ntool DFT\nclick 0 0\ntool Duct\n" + start},
    };
    for (const auto& [ending, script] : endings) {
        Restart();
        Run(script);
        EXPECT_EQ(Status(), "") << ending;
    }
}

// The existing duct has the default flanged type and the new one a simple body. The new run still
// gets its full 4 m, as 1.95 + 1.95 + 0.1, but stays separate, so the two runs keep four free
// ports although two of them meet at 4 0.
TEST_F(RoutingRun, ARefusedConnectionKeepsTheLegAndLetsTheRouteGoOn)
{
    Run(Route({"4 0", "5.5 0"}) + R"(press "Routing Options"
           choose "Connection Type" "Simple Body"
           )" +
        Route({"0 0", "4 0"}));

    EXPECT_THAT(AlertTexts(), ElementsAre("Cannot connect, because connection types are different!"));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5), Near(1.95), Near(1.95), Near(0.1)));
    EXPECT_EQ(FreePortCount(), 4u);
}

// The node at 2 0 only extends the first leg, up to 3 0. The circular shape applies from there on,
// so the transition starts exactly at 3 0 and the rectangular leg keeps its full length.
TEST_F(RoutingRun, AChangeOfShapeAfterAnExtensionPutsTheTransitionAtTheNewNode)
{
    Run(R"(set 7 0.3
           press "Start Routing"
           click 0 0
           click 2 0
           click 3 0
           press Circular
           click 6 0
           press "Finish Routing")");

    ASSERT_THAT(Tools(), ElementsAre("DRS", "DRS", "DTF", "DRS", "DRS"));
    const Json transition = Elements("DTF")[0];
    EXPECT_THAT(PortPosition(transition, 0), At(3, 0, 2.4));
    EXPECT_EQ(Json({transition["ports"][0]["shape"], transition["ports"][1]["shape"]}), Json({1, 2}));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(6, 0, 2.4)));
}

TEST_F(RoutingRun, ARunThatEndsInABendIsContinuedFromItsPort)
{
    Run(Route({"0 0", "4 0", "4 0.01"}));
    ASSERT_EQ(Tools().back(), "DBF");
    // fmt writes a double with as many digits as are needed to read back the same value, so the
    // click hits the port exactly.
    const std::string outlet = fmt::format("4 {}", FreePorts().back().y);

    // A route with a single node on the port is finished without a leg and must not add an undo
    // step.
    Run(Route({outlet}));
    EXPECT_THAT(UndoNames(), SizeIs(1));

    Run(Route({outlet, "4 5"}));
    // The new leg leaves the port in its own direction, so no second bend is needed.
    EXPECT_THAT(Elements("DBF"), SizeIs(1));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(4, 5, 2.4)));
}

// The nodes become points on the path of one element, with no bends or joints. Continuing from its
// end lengthens that same element, which keeps its id, and undo gives it back its former path.
TEST_F(RoutingRun, AFlexibleDuctIsOneElementAlsoWhenItIsContinued)
{
    const auto firstPath = ElementsAre(At(0, 0, 2.4), At(2, 1, 2.4), At(4, 0, 2.4));
    Run("press Flexible\n" + Route({"0 0", "2 1", "4 0"}));
    ASSERT_THAT(Tools(), ElementsAre("FD"));
    EXPECT_EQ(Elements()[0]["ports"][0]["connectionType"], "Simple Body");
    EXPECT_THAT(FlexibleDuctPaths(), ElementsAre(firstPath));

    Run(Route({"4 0", "6 1"}));
    ASSERT_THAT(Elements(), SizeIs(1));
    EXPECT_EQ(Elements()[0]["id"], 1);
    EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, 0, 2.4), At(6, 1, 2.4)));
    EXPECT_THAT(FlexibleDuctPaths(),
                ElementsAre(ElementsAre(At(0, 0, 2.4), At(2, 1, 2.4), At(4, 0, 2.4), At(6, 1, 2.4))));

    Run("undo");
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(4, 0, 2.4)));
    EXPECT_THAT(FlexibleDuctPaths(), ElementsAre(firstPath));
}

// The first duct grows from 1 m to 1.5 m, still below the length limit, so no new straight is
// added. Its end then meets the second duct, and only the two outer ports stay free.
TEST_F(RoutingRun, ADuctThatIsStretchedUpToItsTargetIsConnectedToIt)
{
    Run(Route({"0 0", "1 0"}) + Route({"1.5 0", "3 0"}) + R"(press "Start Routing"
           click 1 0
           click 1.5 0)");

    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.5), Near(1.5)));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(3, 0, 2.4)));
}

// A run of 5 m has its joints at 1.95 and 3.9. A route that starts or ends there must neither
// connect nor change the run, so its three straights are compared whole with their earlier state.
TEST_F(RoutingRun, AJointIsAnOrdinaryPointToStartOrEndAt)
{
    Run(Route({"0 0", "5 0"}));
    const std::vector<Json> run = Elements();

    Run(Route({"1.95 0", "1.95 1"}) + Route({"3.9 -1", "3.9 0"}));

    EXPECT_THAT(std::vector({Elements().at(0), Elements().at(1), Elements().at(2)}), ElementsAreArray(run));
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// The leg of a bend is measured first and the route undone. The start segment is then made exactly
// that long, so the bend takes up all of it and the segment disappears. The first straight in the
// list is therefore the target, and two free ports show that the route goes from 0 0 through to
// its far end.
TEST_F(RoutingRun, ARouteWhoseFirstBendReplacesItsStartSegmentStillReachesItsTarget)
{
    Run(Route({"0 0", "4 0", "4 0.01"}));
    const std::string leg = fmt::format("{}", FreePorts().back().y);
    Run("undo");
    Run(Route({"0 0", leg + " 0"}) + Route({leg + " 3", leg + " 4"}));

    Run(fmt::format("press \"Start Routing\"\nclick {0} 0\nclick {0} 3", leg));

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DBF", "DRS", "DRS"));
    EXPECT_EQ(FreePortCount(), 2u);
}

// The setting is Pipework when the second route starts, but the port belongs to a cable run, and
// its domain replaces the setting.
TEST_F(RoutingRun, AStartOnAPortTakesOverItsDomain)
{
    Run("choose Domain Cabling\n" + Route({"0 0", "1 0"}) + "choose Domain Pipework\n" +
        Route({"1 0", "1 1.5"}));

    EXPECT_EQ(Settings().GetDomain(), Topology::Domain::CableCarrier);
    EXPECT_EQ(FreePortCount(), 2u);
}

// After the cancel the script clicks on without pressing the start button again. The pick on the
// existing duct has to be forgotten, and four free ports show that the new duct is not tied to it.
TEST_F(RoutingRun, AnAbandonedPolygonBringsBackAFreshStartPick)
{
    Run(Route({"0 0", "1 0"}) + R"(switch polygon-input on
           press "Start Routing"
           click 0.5 0
           cancel
           switch polygon-input off
           click 0 5
           click 1 5
           press "Finish Routing")");

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS"));
    EXPECT_EQ(FreePortCount(), 4u);
}

// The dialog offers the elevation of the route, and a rise to it would put the node where a click finishes.
TEST_F(RoutingRun, ARiseToTheElevationOfTheRouteIsNoneAndTheRouteGoesOn)
{
    Run(R"(press "Start Routing"
           click 0 0
           click 4 0
           press "Vertical Rise"
           press OK
           click 4 3
           press "Finish Routing")");

    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(4, 3, 2.4)));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing"));
}

// From 2.4 to 2.41 there is too little height for a bend. The dialog remains open after the alert
// and accepts 5 as the next value.
TEST_F(RoutingRun, ARiseThatHasNoRoomForItsBendIsAskedForAgain)
{
    Run(R"(press "Start Routing"
           click 0 0
           click 4 0
           press "Vertical Rise"
           set Elevation 2.41
           press OK
           set Elevation 5
           press OK
           probe
           back
           probe
           press "Vertical Rise"
           cancel
           press "Finish Routing")",
        {[] {
             EXPECT_THAT(Settings().GetElevation(), Near(5.0));
             // Alignment cannot be changed while the route stands at the end of a vertical leg;
             // stepping back makes it available again.
             EXPECT_FALSE(Settings().GetFlag(Routing::CurrentRoutingDataFields::AlignmentEnabled));
         },
         [] {
             EXPECT_THAT(Settings().GetElevation(), Near(2.4));
             EXPECT_TRUE(Settings().GetFlag(Routing::CurrentRoutingDataFields::AlignmentEnabled));
         }});

    EXPECT_THAT(AlertTexts(),
                ElementsAre("Cannot perform vertical rise because of potential inconsistencies!"));
    // The second rise was cancelled in its dialog, so the route finishes as the level leg it was
    // before.
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(4, 0, 2.4)));
}

// In plan the nodes lie on one line, but the second leg climbs from 2.4 to 3 over 4 m. The change
// of direction in height calls for a bend where level legs would merge into one straight.
TEST_F(RoutingRun, AnElevationEnteredOnTheWayMakesTheNextLegSlope)
{
    Run(R"(choose Domain Pipework
           set 7 0.1
           press "Start Routing"
           click 0 0
           click 4 0
           set 20 3
           click 8 0
           press "Finish Routing")");

    EXPECT_THAT(Tools(), ElementsAre("PRS", "PBF", "PRS"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(8, 0, 3)));
}

// Before the first click there is no leg that could slope, so the entered height applies to the
// first node and the whole route lies level at 3.
TEST_F(RoutingRun, AnElevationEnteredWhileTheStartWaitsIsWhereTheRouteStarts)
{
    Run(R"(press "Start Routing"
           set Elevation 3
           click 0 0
           click 3 0
           press "Finish Routing")");

    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 3), At(3, 0, 3)));
    EXPECT_THAT(Settings().GetElevation(), Near(3.0));
}

// The alignment moves the outline of the duct against its nodes, but the nodes stay at 2.4. If
// that shift got into the elevation, the second leg would climb.
TEST_F(RoutingRun, AChangeOfAlignmentOnTheWayKeepsTheRouteLevel)
{
    Run(R"(press "Start Routing"
           click 0 0
           click 4 0
           choose Alignment 2
           click 4 4
           press "Finish Routing")");

    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(4, 4, 2.4)));
}

// The alignment belongs to the node at which it was set, so taking back the leg to 4 4 brings back
// the one used before, together with its elevation.
TEST_F(RoutingRun, SteppingBackRestoresTheAlignmentOfTheNode)
{
    Run(R"(press "Start Routing"
           click 0 0
           click 4 0
           choose Alignment 2
           click 4 4
           back
           press "Finish Routing")");

    EXPECT_EQ(Settings().GetAlignment(), Routing::CentreAlignment);
    EXPECT_THAT(Settings().GetElevation(), Near(2.4));
}

}  // namespace
