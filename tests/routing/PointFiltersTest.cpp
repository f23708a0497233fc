#include "routing/CurrentRoutingData.h"
#include "tests/routing/RoutingScenario.h"

#include <algorithm>
#include <cmath>

namespace Testing {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

constexpr const char* NoMessage = "Define new segment.";
constexpr const char* Snapped = "Snapped to continuation.";
constexpr const char* Turnback = "Turnback not allowed!";
constexpr const char* FourDirections = "Restricted to 4 available directions.";
constexpr const char* TwoDirections = "Restricted to 2 available directions.";
constexpr const char* TooLong = "Plumb is too long!";
constexpr const char* NoRoomBefore = "Fitting object don't fit in previous segment!";
constexpr const char* NoRoomAfter = "Fitting objects don't fit in current segment!";
constexpr const char* BadAlignment = "Current Alignment prohibits a segment in current position!";
constexpr const char* BadFlexiblePath = "Invalid geometry of flexible path!";

const std::string Start = "press \"Start Routing\"\nclick 0 0\n";
const std::string Finish = "\npress \"Finish Routing\"";
const std::string Pipework = "choose Domain Pipework\nset Width 0.1\n";
const std::string Cabling = "choose Domain Cabling\n";
const std::string AfterBend = "press \"Routing Options\"\nchoose \"Transition Rule\" \"Place after bend\"\n";
const std::string RiseTo5 = "press \"Vertical Rise\"\nset Elevation 5\npress OK\n";

class PointFilters : public RoutingScenario {
protected:
    /// After the script the user points at a place, is told the message, and clicks. The route ends at `end`.
    struct Case {
        const char* name;
        std::string script;
        std::string cursor;
        const char* message;
        Kelvra::BasicPoint end;
    };

    static std::function<void()> Says(const char* message)
    {
        return [message] { EXPECT_THAT(Status(), EndsWith(message)); };
    }

    void Play(const std::vector<Case>& cases)
    {
        for (const auto& [name, script, cursor, message, end] : cases) {
            SCOPED_TRACE(name);
            Run("new reset\n" + script + "\nhover " + cursor + "\nprobe\nclick " + cursor + Finish,
                {Says(message)});
            EXPECT_THAT(FreePorts(), ElementsAre(_, At(end.x, end.y, end.z)));
        }
    }
};

TEST_F(PointFilters, ARefusedClickLandsWhereTheCursorWasLastAccepted)
{
    Run(Start + R"(hover 4 0
                   hover 150 0
                   probe
                   click 150 0
                   hover 2 0
                   probe
                   hover 7 0.05
                   probe
                   click 7 0.05
                   click 7 0)",
        {Says(TooLong), Says(Turnback), Says(Snapped)});

    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.95), Near(1.95), Near(1.95), Near(1.15)));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(7, 0, 2.4)));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing"));
}

// With nothing accepted since the last node, the rules put a click that they refuse back on that node, and a
// click on the node finishes the route: so does a second click at the place of the first, where the rules
// moved the node away from it.
TEST_F(PointFilters, AClickThatTheRulesPutBackOnTheNodeFinishesTheRoute)
{
    struct Case {
        const char* name;
        std::string clicks;
        std::string refused;
        const char* message;
        std::vector<Kelvra::BasicPoint> ends;
    };
    for (const auto& [name, clicks, refused, message, ends] : {
             Case{"a second click where the node was pushed out for its bend",
                  "click 4 0\nclick 4 0.2",
                  "4 0.2",
                  Turnback,
                  {{0, 0, 2.4}, {4, 0.5, 2.4}}},
             Case{"a turn with no room for its bend on the leg before",
                  "click 0.3 0",
                  "0.3 3",
                  NoRoomBefore,
                  {{0, 0, 2.4}, {0.3, 0, 2.4}}},
             Case{"a first leg too long", "", "150 0", TooLong, {}},
         }) {
        SCOPED_TRACE(name);
        Run("new reset\n" + Start + clicks + "\nhover " + refused + "\nprobe\nclick " + refused,
            {Says(message)});
        EXPECT_TRUE(Routing::CurrentRoutingData::Instance().IsIdle());
        std::vector<testing::Matcher<Kelvra::BasicPoint>> at;
        for (const Kelvra::BasicPoint& end : ends) at.push_back(At(end.x, end.y, end.z));
        EXPECT_THAT(FreePorts(), testing::ElementsAreArray(at));
        EXPECT_EQ(UndoNames().size(), ends.empty() ? 0U : 1U);
    }
}

// Snapped onto the fall, the leg would leave the elevation, and the click that the rules then refused would
// finish the route.
TEST_F(PointFilters, AFallLeftStraightOnAtAConstantElevationGoesOnLevel)
{
    const std::string fall =
        Pipework + Start + "press \"Constant Slope Angle\"\nset \"Slope Angle\" -1\nclick 5 0\n";
    const double level = 2.4 - 5 * std::tan(Kelvra::Pi / 180);
    // Going on at the elevation reached, and routing on from the fall's free end.
    for (const std::string& script :
         {fall + "press \"Constant Elevation\"\nclick 8 0\nclick 8 3",
          fall + Finish + "\npress \"Start Routing\"\nclick 5 0\nclick 8 0\nclick 8 3"}) {
        SCOPED_TRACE(script);
        Run("new reset\n" + script + Finish);
        EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(8, 3, level)));
        EXPECT_THAT(Tools(), ElementsAre("PRS", "PBF", "PRS", "PBF", "PRS"));
    }
}

// Where the alignment puts the centre line of a round section on the previous one, it moves the leg's start.
TEST_F(PointFilters, ARefusedClickTakesTheLegLastAcceptedFromWhereItStarted)
{
    Run(Pipework + "set Width 0.3\nchoose Alignment 3\n" + Start + R"(press "Constant Slope Angle"
        set "Slope Angle" -20
        click 1.5 0
        press "Constant Elevation"
        hover 4 1
        hover 0 1
        probe
        click 0 1)" +
            Finish,
        {Says(NoRoomBefore)});

    EXPECT_THAT(Tools(), ElementsAre("PRS", "PBF", "PRS"));
    EXPECT_EQ(FreePortCount(), 2u);
}

// The duct's right-angle bend has legs of 0.5, and its transition is 0.3 long.
TEST_F(PointFilters, ANodeLeavesRoomForItsFittings)
{
    Play({
        {"a first segment shorter than its flanges",
         Start + "hover 1 0",
         "0.0001 0",
         NoRoomAfter,
         {1, 0, 2.4}},
        {"pushed out for the bend", Start + "click 4 0", "4 0.1", NoRoomAfter, {4, 0.5, 2.4}},
        {"for a bend and the transition after it",
         AfterBend + Start + "click 4 0\nset Width 0.3",
         "4 0.1",
         NoRoomAfter,
         {4, 0.8, 2.4}},
        {"for a transition in line", Start + "click 4 0\nset Width 0.3", "4.1 0", NoRoomAfter, {4.3, 0, 2.4}},
        {"the rule changes under the cursor",
         Start + "click 4 0\nset Width 0.3\nhover 4 3\n" + AfterBend,
         "4 0.1",
         NoRoomAfter,
         {4, 0.8, 2.4}},
        {"a plain continuation may be tiny", Start + "click 1 0", "1.0001 0", NoMessage, {1.0001, 0, 2.4}},
        {"no room for the bend", Start + "click 0.4 0\nhover 1 0", "0.4 3", NoRoomBefore, {1, 0, 2.4}},
        {"no room for the transition before it",
         Start + "click 0.7 0\nset Height 0.2\nhover 2 0",
         "0.7 3",
         NoRoomBefore,
         {2, 0, 2.4}},
        {"no room beside the last bend",
         Start + "click 4 0\nclick 4 0.9\nhover 4 2",
         "8 0.9",
         NoRoomBefore,
         {4, 2, 2.4}},
        {"two bends may touch", Start + "click 4 0\nclick 4 1", "8 1", NoMessage, {8, 1, 2.4}},
        {"cut to the longest segment", Pipework + Start + "click 4 0", "4 150", TooLong, {4, 100, 2.4}},
    });
}

// At a corner of the section the centre lines of a leg that turns far back cross beyond the leg's end, so
// that the bend needs the whole leg and more.
TEST_F(PointFilters, ALegTurnedFarBackOffTheCentreIsPushedOutForItsBend)
{
    for (const auto& [alignment, turn] : {std::pair{"1", "9 -0.3"}, std::pair{"9", "9 0.3"}}) {
        SCOPED_TRACE(alignment);
        Restart();
        Run(std::string("choose Alignment ") + alignment + "\nset Width 0.8\nset Height 0.8\n" + Start +
            "click 10 0\nclick " + turn + Finish + "\ncheck");

        EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
        EXPECT_THAT(Tools(), ElementsAre("DRS", "DBF"));
        EXPECT_EQ(FreePortCount(), 2U);
    }
}

TEST_F(PointFilters, ASegmentExtendedBeyondTheLimitCannotBeLeft)
{
    Run(Pipework + Start + "click 90 0\nclick 120 0\nhover 120 5\nprobe\ncancel", {Says(TooLong)});
}

TEST_F(PointFilters, AStraightIsNeverShorterThanItsFlanges)
{
    Run(Start + "click 4 0\nclick 4 0.5001" + Finish);

    const Json straight = Elements("DRS").back();
    EXPECT_THAT(PortPosition(straight, 0), At(4, 0.5, 2.4));
    EXPECT_THAT(StraightLengths().back(), AllOf(testing::Gt(0.0005), testing::Lt(0.05)));
}

TEST_F(PointFilters, OnlyRoundSectionsTurnFreelyWhereTheRouteRises)
{
    const std::string riser = Start + "click 4 0\n" + RiseTo5;
    const std::string slope = Start + "click 4 0\npress \"Constant Slope Angle\"\nset \"Slope Angle\" 45\n";
    const double diagonal = std::hypot(3.0, 1.0);
    const double projected = (3.0 + diagonal) / 2.0;
    Play({
        {"a duct leaves a riser ahead", riser, "7 1", FourDirections, {7, 0, 5}},
        {"or sideways", riser, "5 3", FourDirections, {4, 3, 5}},
        {"and keeps its slope",
         riser + "press \"Constant Slope Angle\"\nset \"Slope Angle\" 45",
         "5 3",
         FourDirections,
         {4, projected, 5 + projected}},
        {"a round duct is free", "press Circular\n" + riser, "7 1", NoMessage, {7, 1, 5}},
        {"unless the bend is not round yet",
         AfterBend + riser + "press Circular",
         "7 1",
         FourDirections,
         {7, 0, 5}},
        {"a carrier never leaves sideways", Cabling + riser, "6 3", TwoDirections, {6, 0, 5}},
        {"but a hair beside its line it leaves along it without a word",
         Cabling + riser + "hover 6 3",
         "7 0.000008",
         NoMessage,
         {7, 0, 5}},
        {"a duct climbs straight ahead", slope, "7 1", TwoDirections, {7, 0, 5.4}},
        {"so does a carrier", Cabling + slope, "7 1", TwoDirections, {7, 0, 5.4}},
        {"a pipe is free", Pipework + slope, "7 1", NoMessage, {7, 1, 2.4 + diagonal}},
    });
}

TEST_F(PointFilters, ACarrierLeavesARiserAlongItsLineWhereItIsClickedAHairBeside)
{
    // The click lies within what counts as on the line, but turned 4e-5 off it, and the leg is then moved
    // out along that turn to make room for its bend: a bend turned so would join the riser neither square nor
    // straight.
    Run(Cabling + "set Width 0.3\nset Height 0.1\n" + Start +
        "click 5 0\npress \"Vertical Rise\"\nset Elevation 0.5\npress OK\nclick 5.2 0.000008\nclick 8 0" +
        Finish + "\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(8, 0, 0.5)));
}

// A leg that runs back in plan while it climbs has its width side turned over, so off the middle of that side
// its centre line passes the bend by a whole width.
TEST_F(PointFilters, AnOffCentreLegWhoseCentreLineWouldMissTheBendIsRefused)
{
    const std::string climb = "choose Alignment 4\n" + Start + "click 4 0\nset Elevation 3\nhover 6 0";
    const double down = 0.15 / std::hypot(0.2, 0.6);
    Play({
        {"a carrier climbing back over itself", Cabling + climb, "3.8 0", BadAlignment, {6, -0.25, 3}},
        {"a duct", climb, "3.8 0", BadAlignment, {6, -0.25, 3}},
        {"a pipe", Pipework + climb, "3.8 0", BadAlignment, {6, -0.05, 3}},
        {"a carrier held to its plan line just behind the node",
         Cabling + climb,
         "3.997 0.05",
         BadAlignment,
         {6, -0.25, 3}},
        {"the middle of the top may climb back",
         Cabling + "choose Alignment 2\n" + Start + "click 4 0\nset Elevation 3\nhover 6 0",
         "3.8 0",
         NoMessage,
         {3.8 - 0.6 * down, 0, 3 - 0.2 * down}},
    });
}

TEST_F(PointFilters, ALongLegAHairOffLevelStillMeetsTheNextAtItsNode)
{
    // At a ten-thousandth of a degree the legs are level within the tolerance of a direction, but over 12 m
    // they rise by more than that of a length.
    Run("press Circular\n" + Start +
        "press \"Constant Slope Angle\"\nset \"Slope Angle\" 0.0001\nclick 12 0\nclick 12.5 6" + Finish +
        "\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
    const double rise = std::tan(Kelvra::ToRadians(0.0001)) * (12 + std::hypot(0.5, 6));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(12.5, 6, 2.4 + rise)));
}

TEST_F(PointFilters, AConstantSlopeLowersTheNode)
{
    Run(Pipework + Start + R"(press "Constant Slope Angle"
                              set "Slope Angle" -2
                              hover 5 0
                              probe
                              click 5 0)" +
            Finish,
        {[] { EXPECT_THAT(Routing::CurrentRoutingData::Instance().GetElevation(), Near(2.225396)); }});

    EXPECT_THAT(Tools(), ElementsAre("PRS"));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 2.225396)));
}

// The node falls from the last one, also where the cursor rests on a pipe that crosses lower down, or on its
// end.
TEST_F(PointFilters, AConstantSlopeHoldsOverAnotherElement)
{
    for (const std::string target : {"4 0", "4 3"}) {
        SCOPED_TRACE(target);
        Restart();
        Run(Pipework + "set Elevation 1\n" + Route({"4 -3", "4 3"}) + R"(set Elevation 2.5
            press "Start Routing"
            click 9 3
            press "Constant Slope Angle"
            set "Slope Angle" -2
            click )" +
            target + Finish);

        EXPECT_THAT(Tools(), ElementsAre("PRS", "PRS"));
        EXPECT_THAT(FreePorts(), ElementsAre(At(4, -3, 1), At(4, 3, 1), At(9, 3, 2.5), _));
        const Kelvra::BasicPoint end = FreePorts().at(3);
        EXPECT_THAT(end.z, Near(2.5 - std::tan(Kelvra::Pi / 90.0) * end.PlanDistanceTo({9, 3, 2.5})));
    }
}

// Without a slope the node stays on the end of the pipe lower down that the cursor rests on, and the route
// joins it.
TEST_F(PointFilters, AConstantSlopeOfNoneReachesAnotherElement)
{
    Run(Pipework + "set Elevation 1\n" + Route({"4 -3", "4 3"}) + R"(set Elevation 2.5
        press "Start Routing"
        click 10 3
        press "Constant Slope Angle"
        set "Slope Angle" 0
        click 4 3)");

    EXPECT_THAT(FreePorts(), ElementsAre(At(4, -3, 1), At(10, 3, 2.5)));
}

TEST_F(PointFilters, OverAPortOrASegmentTheCursorTakesItsHeightAndCentre)
{
    const auto shows = [](int alignment, double elevation) {
        return [=] {
            EXPECT_EQ(Routing::CurrentRoutingData::Instance().GetAlignment(), alignment);
            EXPECT_THAT(Routing::CurrentRoutingData::Instance().GetElevation(), Near(elevation));
        };
    };
    Run("set Elevation 3\n" + Route({"6 0", "7.5 0"}) + "set Elevation 2.4\nchoose Alignment 8\n" + Start +
            R"(
        hover 6 0
        probe
        hover 7 0
        probe
        hover 4 2
        probe
        cancel)",
        {shows(4, 3.0), shows(4, 3.0), shows(7, 2.4)});
}

TEST_F(PointFilters, ARiserRaisedWhereTheCursorRestedOnAPortIsLeftFromItsCentre)
{
    Run(Route({"4 0", "6 0"}) + Pipework + "choose Alignment 3\n" + Start + "click 4 0\n" + RiseTo5 +
        "click 6 2" + Finish);

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "PRS", "PBF", "PRS", "PBF", "PRS"));
    EXPECT_THAT(FreePorts(), ElementsAre(_, _, _, At(6, 2, 5)));
}

TEST_F(PointFilters, ACursorOnAnElementIsNotSnappedAway)
{
    Run(Pipework + Route({"8 0.05", "9 0.05"}) + Start + "click 4 0\nhover 8 0.05\nprobe\ncancel",
        {Says(NoMessage)});
}

TEST_F(PointFilters, APipeClickedAlongItsBottomKeepsItsCentreLineWhole)
{
    const std::string slope = "press \"Constant Slope Angle\"\nset \"Slope Angle\" -20\n";
    const std::string bottom = "new reset\n" + Pipework + "choose Alignment 8\n" + Start;
    for (const std::string& legs : {"click 4 0\n" + slope + "click 6 3",
                                    slope + "click 4 0\npress \"Constant Elevation\"\nclick 6 3"}) {
        SCOPED_TRACE(legs);
        Run(bottom + legs + Finish);
        EXPECT_THAT(Tools(), ElementsAre("PRS", "PBF", "PRS"));
        EXPECT_EQ(FreePortCount(), 2u);
    }

    // Almost straight on in plan, the centre lines cross far away and at very different heights.
    Run("new reset\n" + Pipework + "choose Alignment 7\n" + Start + "click 4 0\nset Width 0.2\n" + AfterBend +
            slope + "hover 8 0.1\nprobe\nhover 8 0\nprobe\ncancel",
        {Says(BadAlignment), [] { EXPECT_THAT(Status(), Not(EndsWith(BadAlignment))); }});
}

// Off the centre the node of a rising pipe is moved to bring the centre line of a turning leg onto the last
// one; a leg snapped straight on goes on from the last one's end all the same, so that the riser beyond
// joins it. Here the node ends a leg that was clicked onto a duct's port, which took the centre and refused
// the connection.
TEST_F(PointFilters, ARisingPipeSnappedStraightOnGoesOnFromTheEndOfItsLastLeg)
{
    Run(Route({"-4 10", "-8 10"}) + Pipework + "set Width 0.8\nchoose Alignment 1\n" + R"(
        press "Start Routing"
        click 4 9
        click 4 16.9
        press "Constant Slope Angle"
        set "Slope Angle" 45
        click 6 16.9
        click -4 10
        hover -4 9.5
        probe
        click -4 9.5
        press "Vertical Rise"
        set Elevation 25
        press OK
        press "Finish Routing"
        check)",
        {Says(Snapped)});

    EXPECT_THAT(AlertTexts(),
                ElementsAre(EndsWith("connection types are different!"), "MEP topology check success!"));
    EXPECT_EQ(FreePortCount(), 4U);
}

TEST_F(PointFilters, ANodeFromWhichTheViewAllowsNoFurtherInputIsAnnounced)
{
    Run(Start + "switch refuse-planes on\nhover 4 0\nprobe\nswitch refuse-planes off\ncancel",
        {Says("Cannot place point at current location. Input plane would be invalid!")});
}

TEST_F(PointFilters, AFlexibleDuctNeitherFoldsBackNorGrowsTooLong)
{
    const std::string flexible = "press Flexible\n" + Start;
    const std::string bent = flexible + "click 2 1\nclick 4 0\nhover 6 1";
    Play({
        {"a first segment", flexible + "hover 2 0", "150 0", TooLong, {2, 0, 2.4}},
        {"the whole path", flexible + "click 60 0\nhover 60 5", "60 41", TooLong, {60, 5, 2.4}},
        {"an earlier control point", bent, "0 0", BadFlexiblePath, {6, 1, 2.4}},
        {"back along the last segment", bent, "3 0.5", BadFlexiblePath, {6, 1, 2.4}},
        {"and beyond its start", bent, "-2 3", BadFlexiblePath, {6, 1, 2.4}},
        {"straight on", bent, "8 -2", NoMessage, {8, -2, 2.4}},
        {"a control point taken back", bent + "\nclick 6 1\nback\nback", "4 0", NoMessage, {4, 0, 2.4}},
    });
}

TEST_F(PointFilters, AFlexibleRouteIsShownRunningOnThroughTheDuctUnderTheCursor)
{
    const auto reaches = [](double x) {
        return [x] {
            double farthest = 0.0;
            const Json lines = Dump()["feedback"]["rubberBand"];
            for (const Json& line : lines) farthest = std::max(farthest, line[1][0].get<double>());
            EXPECT_NEAR(farthest, x, 0.25);
        };
    };
    Run("press Flexible\n" + Route({"4 0", "6 1", "9 0"}) + Start + R"(
        hover 4 0
        probe
        hover 3 0
        probe
        cancel)",
        {reaches(9), reaches(3)});

    // From here the route would reach the duct's end only to turn back along itself.
    Run("press \"Start Routing\"\nclick 8 2\nhover 4 0\nprobe\ncancel", {Says(BadFlexiblePath)});
}

}  // namespace
}  // namespace Testing
