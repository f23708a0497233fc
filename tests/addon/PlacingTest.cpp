/*
 * Clicks elements into place by script and reads from the dump what was joined, cut, resized or
 * left alone. A branching tool takes a second click for the direction of its branch. When a
 * straight is cut, its far piece is listed right before the device that cut it, which fixes the
 * element numbers the tests use. The count of free ports sums up the joints: it is the number of
 * all ports less two for each joint.
 */
#include "tests/addon/PlacingScenario.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using Testing::At;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using Testing::Json;
using Testing::Near;
using testing::SizeIs;

// Height of the ports when the script sets no other level for the tool.
constexpr double Level = 2.4;

const std::string DifferentToolType =
    "Cannot connect: targeted connection is different tool type! Object will be placed as standalone";

// This size differs from the 0.3 by 0.2 of the transition's far end and the 0.5 by 0.3 of the
// in-line device, so a size taken from a neighbour can be told from a tool's own.
const std::string DuctTool = "tool DRS\ndefault width 0.4\ndefault height 0.2\n";
const std::string OneDuct = DuctTool + "default MEP_StraightLength 4\nclick 0 0\n";
/// Three joined straights, from 0 over 1.95 and 3.9 to 5.
const std::string ThreeDucts =
    DuctTool +
    "default MEP_StraightLength 1.95\nclick 0 0\nclick 1.95 0\ndefault MEP_StraightLength 1.1\nclick 3.9 0\n";

class Placing : public Testing::PlacingScenario {
protected:
    // Elements count from 1, as in the partner entries and in "#1" of the scripts; ports count
    // from 0.
    static Json Port(int element, int port) { return Elements().at(element - 1)["ports"][port]; }

    static Kelvra::Vector3 Direction(const Json& port)
    {
        return {port["direction"][0], port["direction"][1], port["direction"][2]};
    }

    // For a round port both values are the diameter.
    static Json Size(const Json& port) { return {port["width"], port["height"]}; }
};

TEST_F(Placing, ADuctWithATeeAndATakeOffComesBackFromUndoAndFromAFile)
{
    Run(OneDuct + R"(tool DTJ
                     click 1 0
                     click 1 -2
                     tool DTOJ
                     click 3 0
                     click 3 2)");
    // The tee cuts the duct at 1, and the far piece becomes element 2. The take-off at 3 cuts
    // nothing: it adds a third port to that piece, which is why its partner reads {2, 2}.
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DTJ", "DTOJ"));
    EXPECT_THAT(Direction(Port(3, 2)), At(0, -1, 0));
    EXPECT_THAT(Direction(Port(4, 0)), At(0, 1, 0));
    EXPECT_EQ(Port(4, 1)["partner"], Json({2, 2}));
    const Json whole = Elements();

    // The plan is saved before the two undo steps, one for each fitting. Undoing the tee must also
    // bring the two pieces back to one duct of 4.
    Run("save whole.plan\nundo\nundo");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(4.0)));
    EXPECT_EQ(FreePortCount(), 2);

    Run("open whole.plan");
    EXPECT_EQ(Json(Elements()), whole);
}

TEST_F(Placing, AStraightContinuesARunInItsSizeAndAtItsHeight)
{
    // The click is 0.0005 beyond the open end at 5 and still joins it. Width, level and angle of
    // the tool give way to those of the run, while the length stays the tool's own: 5 and 1.1 give
    // the free end at 6.1.
    Run(ThreeDucts + "default width 0.8\ndefault level 1\ndefault angle 30\nclick 5.0005 0 7");
    EXPECT_EQ(Port(4, 0)["partner"], Json({3, 1}));
    EXPECT_EQ(Size(Port(4, 1)), Json({0.4, 0.2}));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, Level), At(6.1, 0, Level)));
}

TEST_F(Placing, OnAPortOfAnotherDomainAnElementStandsAlone)
{
    Run(ThreeDucts + "tool PRS\nclick 5 0");
    EXPECT_EQ(Dump()["alerts"], Json::array({{{"title", "Warning"}, {"text", DifferentToolType}}}));
    EXPECT_EQ(UndoNames().back(), "Create Pipe");
    EXPECT_EQ(FreePortCount(), 4);

    // Both the tee and the flexible element meet a pipe's end and stand alone with a warning each.
    // All ports stay free: 2 of the pipe, 3 of the tee and 2 of the last element make 7.
    Run("new\ntool PRS\ndefault MEP_StraightLength 4\nclick 0 0\ntool DTJ\nclick 4 0\ntool FE\nclick 0 0");
    EXPECT_THAT(Tools(), ElementsAre("PRS", "DTJ", "FE"));
    EXPECT_THAT(AlertTexts(), ElementsAre(DifferentToolType, DifferentToolType));
    EXPECT_EQ(FreePortCount(), 7);
}

TEST_F(Placing, AnInLineDeviceOnAStraightOfAnotherDomainStandsAloneInItsOwnSize)
{
    Run("tool PRS\ndefault MEP_StraightLength 4\nclick 0 0\ntool DIL\nclick 2 0");
    EXPECT_THAT(Tools(), ElementsAre("PRS", "DIL"));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(4.0)));
    for (const int port : {0, 1}) {
        // The device keeps its own shape, size and connection type, since it takes over nothing
        // from the pipe under it.
        EXPECT_EQ(Port(2, port)["shape"], 1) << port;
        EXPECT_EQ(Size(Port(2, port)), Json({0.5, 0.3})) << port;
        EXPECT_NE(Port(2, port)["connectionType"], Port(1, 0)["connectionType"]) << port;
    }
}

TEST_F(Placing, ATransitionKeepsItsFarSizeAndAnEndCapTakesIt)
{
    Run(OneDuct + R"(tool DTF
                     click 4 0
                     tool DFF
                     part "Duct End Cap"
                     click 4.3 0)");
    // The near end takes the duct's size and the far end keeps its own. The transition is 0.3
    // long, so the cap clicked at 4.3 meets that far end and takes 0.3 by 0.2 from it.
    EXPECT_EQ(Size(Port(2, 0)), Json({0.4, 0.2}));
    EXPECT_EQ(Size(Port(2, 1)), Json({0.3, 0.2}));
    EXPECT_EQ(Size(Port(3, 0)), Json({0.3, 0.2}));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, Level)));
    EXPECT_EQ(UndoNames().back(), "Create Duct Fitting");
}

// Such a port is what an imported port record without sizes gives.
TEST_F(Placing, APortWithoutASizeTakesOnlyAFittingThatKeepsASizeOfItsOwn)
{
    // Sets width and height of the device's second port, the one at 0.3, to 0.
    const std::string sizeless = "tool DIL\ndefault MEP_NumConnectionData[2][12] 0\n"
                                 "default MEP_NumConnectionData[2][13] 0\nclick 0 0\n";
    Run(sizeless + "tool DBF\nclick 0.3 0");
    EXPECT_EQ(Size(Port(2, 1)), Json({0.5, 0.3}));
    // The bend stays unjoined in its own size, so both elements keep two free ports. The
    // transition below can join, because its far end has a size that doesn't depend on the
    // neighbour.
    EXPECT_EQ(FreePortCount(), 4);

    Run("new\n" + sizeless + "tool DTF\nclick 0.3 0");
    EXPECT_EQ(Port(2, 0)["partner"], Json({1, 1}));
    EXPECT_EQ(Size(Port(2, 1)), Json({0.3, 0.2}));
}

TEST_F(Placing, FittingsOfACoveredTrayAreCovered)
{
    Run(R"(tool CRS
           default MEP_StraightLength 4
           default MEP_CoveredCableTray 1
           click 0 0
           tool CFF
           click 2 0
           tool CTF
           click 4 0)");
    // The cross cuts the tray at 2 and the transition joins its end at 4. Only the tray's tool was
    // told to be covered, so the fittings must have taken that from the tray. The four free ports
    // are the tray's start, the two sides of the cross and the far end of the transition.
    EXPECT_THAT(Tools(), ElementsAre("CRS", "CRS", "CFF", "CTF"));
    for (const Json& element : Elements())
        EXPECT_EQ(element["parameters"]["MEP_CoveredCableTray"], 1) << element["tool"];
    // The two side ports point in opposite directions, so their sum is zero.
    EXPECT_THAT(Direction(Port(3, 2)) + Direction(Port(3, 3)), At(0, 0, 0));
    EXPECT_EQ(FreePortCount(), 4);
}

TEST_F(Placing, AFlexibleDuctLeavesARoundDuctAlongItsAxis)
{
    Run(R"(tool DRS
           default shape round
           default diameter 0.25
           default MEP_StraightLength 4
           default angle 90
           click 0 0
           tool FD
           click 0 4)");
    EXPECT_EQ(Size(Port(2, 0)), Json({0.25, 0.25}));
    EXPECT_EQ(Size(Port(2, 1)), Json({0.25, 0.25}));
    // A port's direction points out of its element, so the start of the flexible duct looks back
    // along y into the round duct, which runs from 0 to 4.
    EXPECT_THAT(Direction(Port(2, 0)), At(0, -1, 0));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, Level), At(0, 5, Level)));
    const std::vector<Kelvra::BasicPoint> path = FlexibleDuctPaths().at(0);
    // Guards the calls of front() and back() below, and a curve needs two points at least.
    ASSERT_THAT(path, SizeIs(Ge(2u)));
    EXPECT_THAT(path.front(), At(0, 4, Level));
    EXPECT_THAT(path.back(), At(0, 5, Level));
}

TEST_F(Placing, ATeeOverAJointShortensBothStraights)
{
    Run(ThreeDucts + "tool DTJ\nclick 1.96 0\nclick 1.96 -2");
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DRS", "DTJ"));
    // The click at 1.96 is close to the joint at 1.95, so the tee goes between the two straights
    // and no fourth one appears. Both now have element 4, the tee, as partner, and the branch sits
    // at the clicked 1.96, not at the old joint.
    EXPECT_THAT((std::array{Port(1, 1)["partner"][0], Port(2, 0)["partner"][0]}), testing::Each(4));
    EXPECT_THAT(PortPosition(Elements("DTJ")[0], 2).x, Near(1.96));
    EXPECT_THAT(Direction(Port(4, 2)), At(0, -1, 0));
}

// A run that slopes, either way, gives its tee the branch that the same click gives on a level run.
TEST_F(Placing, ATeeOnASlopedRunTurnsItsBranchAsOnALevelOne)
{
    // The slope of -0.01 covers a run that is almost level.
    for (const std::string slope : {"0", "2", "-2", "-0.01"})
        for (const double ahead : {1.0, -1.0}) {
            SCOPED_TRACE("slope " + slope + (ahead > 0.0 ? ", ahead" : ", behind"));
            Run("new\nchoose Domain Pipework\nset Width 0.1\npress \"Start Routing\"\nclick 0 0\n"
                "press \"Constant Slope Angle\"\nset \"Slope Angle\" " +
                slope + "\nclick 8 0\npress \"Finish Routing\"\ntool PTJ\nclick 4 0\nclick " +
                std::to_string(4.0 + 2.0 * ahead) + " 0");

            ASSERT_THAT(Elements("PTJ"), SizeIs(1));
            // The second click lies on the run's own line, so it can't give a sideways direction.
            // A click ahead turns the branch down and one behind turns it up; the factor folds
            // both into one test. The bound of -0.9 leaves room for the lean of a branch on a
            // sloped run.
            EXPECT_LT(Direction(Elements("PTJ")[0]["ports"][2]).z * ahead, -0.9);
        }
}

// The host turned each run a hair off the y axis or the x axis. Laid along the axis, the fitting would leave
// the straight's line on its way from the straight's start, and stand beside the pieces that it meets.
TEST_F(Placing, AFittingSetIntoAStraightTurnedAHairFollowsTheStraight)
{
    // The turn by 90.0005 degrees lays the tray along negative x, 0.0005 degrees off the axis. At
    // 0.6 from the start that is a shift of about 0.0000052, which the y of the click on this tray
    // includes, so the click lies on the turned line. The clicks on the other two runs are worked
    // out in the same way.
    const std::string turnedTray =
        "choose Domain Cabling\nset Elevation 2.4\npress \"Start Routing\"\nclick 0 0\n"
        "click 0 3\npress \"Finish Routing\"\nselect all\nrotate 0 0 90.0005\nselect none\n";
    const std::string turnedDuct =
        "choose Domain Ductwork\nset Elevation 2.4\npress Circular\n"
        "press \"Start Routing\"\nclick 0 0\nclick 4.5 0\npress \"Finish Routing\"\n"
        "select all\nrotate 0 0 89.9995\nselect none\n";
    const std::string turnedRun =
        "choose Domain Ductwork\nset Elevation 2.4\npress \"Start Routing\"\nclick 0 0\n"
        "click 6 0\nclick 6 -4.5\nclick 8 -4.5\npress \"Finish Routing\"\n"
        "select all\nrotate 0 0 180.0003\nselect none\n";
    // A cross dropped with its tool near the tray's start, a tee that a route from the duct's side sets in,
    // and an obstruction over the joint of two straights that are each too short to leave the axis by more
    // than the tolerance.
    const std::vector<std::pair<std::string, int>> placings{
        {turnedTray + "tool CFF\nclick -0.6 -0.000005235987756", 4},
        {turnedDuct + "press \"Start Routing\"\nclick 2.000028929 3.314982547\nclick 0.00002892883235 3.315\n"
                      "choose 3 1\npress OK\nclick 1.000028929 3.314991273",
         3},
        {turnedRun + "tool DFF\nclick -4.38 -0.00002293362637", 2},
    };
    for (const auto& [placing, freePorts] : placings) {
        SCOPED_TRACE(placing);
        // The check runs within the loop, since the one at the end of the test sees only the last
        // model.
        Run("new\n" + placing + "\ncheck");
        EXPECT_EQ(LastAlert(), "MEP topology check success!");
        // The cross leaves two tray ends and two sides free, the tee two duct ends and the start
        // of the route, and the obstruction just the two ends of the run.
        EXPECT_EQ(FreePortCount(), freePorts);
    }
}

/// A welded pipe along y from (6, 1), which the intersect with a flanged one along x leaves flanged at the
/// bend.
const std::string FlangedAtTheBend = R"(tool PRS
                                        default connection Flanged
                                        default MEP_StraightLength 4
                                        click 0 0
                                        tool PRS
                                        default connection Welded
                                        default MEP_StraightLength 2
                                        default angle 90
                                        click 6 1
                                        select #1 #2
                                        intersect
                                        )";

// A valve set into the pipe meets both pieces with its own joint, and the far piece keeps the welded end.
TEST_F(Placing, AValveInAStraightWithTwoKindsOfJointMeetsBothPiecesWithItsOwn)
{
    Run(FlangedAtTheBend + "tool PIL\nclick 6 1.5");
    ASSERT_THAT(Tools(), ElementsAre("PRS", "PRS", "PBF", "PRS", "PIL"));
    // The two ends made by the cut are port 1 of element 2 and port 0 of element 4. Both take the
    // valve's flange, though the pipe was placed as welded.
    EXPECT_EQ(Port(2, 1)["connectionType"], "Flanged");
    EXPECT_EQ(Port(4, 0)["connectionType"], "Flanged");
    EXPECT_EQ(Port(4, 1)["connectionType"], "Welded");
    EXPECT_EQ(Port(5, 0)["partner"], Json({2, 1}));
}

TEST_F(Placing, AValveOverAJointLeavesTheFarEndOfTheStraightBeyondItAsItWas)
{
    // The welded straight beyond the joint at 3 meets the flanged valve with a flange, and its far end stays
    // welded to the welded straight after it.
    Run(FlangedAtTheBend + "tool PRS\nclick 6 3\ntool PRS\nclick 6 5\ntool PIL\nclick 6 2.98\ncheck");
    // The click at 2.98 is 0.02 short of the joint and counts as on it: the valve is the only new
    // element, and no straight is cut in two.
    ASSERT_THAT(Tools(), ElementsAre("PRS", "PRS", "PBF", "PRS", "PRS", "PIL"));
    EXPECT_EQ(Port(4, 0)["connectionType"], "Flanged");
    EXPECT_EQ(Port(4, 1)["connectionType"], "Welded");
    EXPECT_EQ(Port(5, 0)["partner"], Json({4, 1}));
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
}

TEST_F(Placing, In3DATeeCanPointUpAndTheWindowStays)
{
    Run(DuctTool + R"(default level 0
                      default MEP_StraightLength 4
                      click 0 0
                      window 3d
                      tool DTJ
                      click 1 0 0
                      click 1 0 2)");
    // The third coordinate of the second click lies 2 above the duct and gives the branch its
    // direction.
    EXPECT_THAT(Direction(Port(3, 2)), At(0, 0, 1));
    EXPECT_EQ(Dump()["view"]["window"], "3d");

    Run("tool PRS\nclick 3 3 1");
    // The click hits no element, so the pipe lands at its tool's own level of 2.4 and not at the
    // clicked height of 1. The level 0 set earlier belongs to the duct tool.
    EXPECT_THAT(PortPosition(Elements("PRS").at(0), 0), At(3, 3, Level));
    EXPECT_EQ(Dump()["view"]["window"], "3d");
}

TEST_F(Placing, TheInsertionPointDecidesWhichPortIsJoined)
{
    // The transition is 0.3 long, so this offset holds it by its far end. That end, port 1, meets
    // the duct, and not port 0.
    Run(OneDuct + "tool DTF\ndefault offset 0.3 0\nclick 4 0");
    EXPECT_EQ(Port(2, 1)["partner"], Json({1, 1}));

    // Held by its middle, a device has no port to offer, and is set into the end of the straight.
    Run("tool DIL\ndefault offset 0.15 0\nclick 0 0");
    // The device is 0.3 long and centred on the duct's start at 0, so half of it, 0.15, reaches
    // into the duct and shortens it from 4 to 3.85. The free ports are the outer ends of device
    // and transition.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(3.85)));
    EXPECT_EQ(FreePortCount(), 2);

    // On empty ground the same offset puts port 0 at 10 less 0.15.
    Run("click 10 10");
    EXPECT_THAT(PortPosition(Elements().back(), 0), At(9.85, 10, Level));
}

TEST_F(Placing, AnotherUsersDuctIsLeftAsItIs)
{
    Run(OneDuct);
    const Json duct = Elements()[0];
    Run("switch shared-project on\nuser 2\nclick 4 0\ntool DIL\nclick 2 0");
    // Compares the whole element, so neither a cut nor a new partner on its ports would pass. The
    // second user's duct and device are still placed.
    EXPECT_EQ(Elements()[0], duct);
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DIL"));
}

TEST_F(Placing, ADuctThatItsUserHasLockedOrProtectedIsLeftAsItIs)
{
    const std::string locked = OneDuct + "select all\nlock\nselect none\n";
    const std::string onAProtectedLayer = "layer add Existing\n" + DuctTool +
                                          "default layer Existing\ndefault MEP_StraightLength 4\nclick 0 0\n"
                                          "layer protect Existing\n";
    for (const std::string& protection : {locked, onAProtectedLayer})
        for (const std::string tool : {"DBF", "DIL", "DTF"}) {
            SCOPED_TRACE(protection + tool);
            Run("new\n" + protection);
            const Json duct = Elements()[0];
            Run("tool " + tool + "\nclick 4 0");
            EXPECT_EQ(Elements()[0], duct);
            EXPECT_THAT(Tools(), ElementsAre("DRS", tool));
            // Two ports of the duct and two of the new element all stay free, so nothing was
            // joined, even though the click hit the duct's end.
            EXPECT_EQ(FreePortCount(), 4);
        }
}

TEST_F(Placing, AGroupedDuctIsCutOnlyWhileGroupsAreSuspended)
{
    const std::string groupedDuct = "new\n" + OneDuct + "select all\ngroup\nselect none\n";
    // The tee and the in-line device can stand alone beside a grouped duct, but the take-off needs
    // a duct to sit on and isn't placed at all.
    const struct {
        std::string clicks;
        std::vector<std::string> tools;
    } rows[] = {
        {"tool DTJ\nclick 2 0", {"DRS", "DTJ"}},
        {"tool DIL\nclick 2 0", {"DRS", "DIL"}},
        {"tool DTOJ\nclick 1 0", {"DRS"}},
    };
    for (const auto& [clicks, tools] : rows) {
        Run(groupedDuct + clicks);
        EXPECT_THAT(Tools(), testing::ElementsAreArray(tools)) << clicks;
        EXPECT_THAT(StraightLengths(), ElementsAre(Near(4.0))) << clicks;
    }
    // The last row placed nothing, so grouping is still the latest undo step.
    EXPECT_EQ(UndoNames().back(), "Group");

    Run(groupedDuct + "switch suspend-groups on\ntool DTJ\nclick 2 0\nclick 2 -2");
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DTJ"));
    // With groups suspended the tee cuts the duct, leaving the duct's two ends and the branch
    // free.
    EXPECT_EQ(FreePortCount(), 3);
}

TEST_F(Placing, OnlyThe3DWindowReachesAnElementOfAnotherStory)
{
    const std::string ductUpstairs = "new\nstory add 3\nstory go 1\n" + OneDuct + "story go 0\n";
    // On the plan of story 0 the click is right below the duct, but it must not reach it: the duct
    // keeps its length, and the tee stands on story 0.
    Run(ductUpstairs + "tool DTJ\nclick 2 0\nclick 2 -2");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(4.0)));
    EXPECT_EQ(Elements("DTJ").at(0)["story"], 0);

    Run(ductUpstairs + "press \"Start Routing\"\nclick 4 0\nclick 5.5 0\npress \"Finish Routing\"");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(4.0), Near(1.5)));
    EXPECT_EQ(Elements().back()["story"], 0);

    // Height 5.4 is the story's 3 plus the duct's 2.4. The tee takes 0.6 out of the duct and
    // leaves 1.7 on each side, and it goes to the duct's story instead of the current one.
    Run(ductUpstairs + "window 3d\ntool DTJ\nclick 2 0 5.4\nclick 2 -2 5.4");
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.7), Near(1.7)));
    EXPECT_EQ(Elements("DTJ").at(0)["story"], 1);
}

TEST_F(Placing, AToolWhosePartIsNoMEPPartPlacesNothing)
{
    Run("tool DRS\npart \"Plain Object\"\nclick 0 0");
    EXPECT_THAT(Elements(), IsEmpty());
    // The refused click must not leave an empty undo step either.
    EXPECT_THAT(UndoNames(), IsEmpty());
}

TEST_F(Placing, NewElementsJoinTheGroupOfTheirNeighbourOnRequest)
{
    // The first duct opens group 1 and the second joins it at 4. The one at (0, 5) has no
    // neighbour and opens group 2. The last continues the run at 8 with the switch off, so it has
    // no group although its neighbour has one.
    Run("switch join-groups on\n" + OneDuct + "click 4 0\nclick 0 5\nswitch join-groups off\nclick 8 0");
    Json groups;
    for (const Json& element : Elements()) groups.push_back(element["group"]);
    EXPECT_EQ(groups, Json({1, 1, 2, nullptr}));
}

TEST_F(Placing, ATakeOffJoinsTheGroupOfTheDuctItSitsOnOnRequest)
{
    for (const char* join : {"on", "off"}) {
        // Groups are suspended because a take-off isn't placed on a grouped duct otherwise.
        Run(std::string("new\nswitch suspend-groups on\nswitch join-groups ") + join + "\n" + OneDuct +
            "select all\ngroup\nselect none\ntool DTOJ\nclick 1 0\nclick 1 2");
        EXPECT_THAT(Tools(), ElementsAre("DRS", "DTOJ"));
        // An empty Json is null, which the dump gives for an element without a group.
        EXPECT_EQ(Elements().at(1)["group"], join == std::string("on") ? Json(1) : Json()) << join;
    }
}

}  // namespace
