// What the user sees while a route is entered, and the planes on which its nodes are picked.

#include <algorithm>

#include "geometry/Tolerance.h"
#include "routing/CurrentRoutingData.h"
#include "tests/routing/RoutingScenario.h"

namespace {

using namespace testing;
using Routing::ConstructionMethod;
using Testing::At;
using Testing::Json;
using Testing::Near;

constexpr const char* InputHint = "Program cannot interpret your last input.";
constexpr const char* MethodHint = "Program cannot change construction method.";

class RoutingInput : public Testing::RoutingScenario {
protected:
    // Each call takes a fresh dump, so inside a function passed to Run it shows the feedback as it
    // stands at that probe, and after Run what the ended route has left behind.
    static Json Feedback(const char* kind) { return Dump()["feedback"][kind]; }
    static ConstructionMethod Method()
    {
        return Routing::CurrentRoutingData::Instance().GetConstructionMethod();
    }

    // Takes an array of three numbers. A point can be compared with At or measured, while two Json
    // values are equal only when their numbers match exactly.
    static Kelvra::BasicPoint PointOf(const Json& point)
    {
        return {point[0].get<double>(), point[1].get<double>(), point[2].get<double>()};
    }

    static std::vector<double> SnapAngles()
    {
        // The loop walks a reference into the dump, so the dump has to be held in a variable.
        // Before C++23 a temporary in the loop header would be gone before the first pass.
        const Json dump = Dump();
        std::vector<double> degrees;
        for (const Json& angle : dump["input"]["snapAngles"])
            degrees.push_back(Kelvra::ToDegrees(angle.get<double>()));
        return degrees;
    }

    /// The grid's lines are the only ones of this length.
    static std::ptrdiff_t GridLineCount()
    {
        // Both iterators must come from one object, and each call of Feedback returns a new one,
        // so the lines are fetched once.
        const Json lines = Feedback("rubberBand");
        return std::count_if(lines.begin(), lines.end(), [](const Json& line) {
            return Kelvra::IsEqualWithin(PointOf(line[0]).DistanceTo(PointOf(line[1])), 20.0);
        });
    }
};

// There is one function for each probe line, in script order. The clicks at 2 0 and 4 0 lie on one
// line and make a single leg; the turn to 4 4 makes the second, and stepping back drops just that
// one.
TEST_F(RoutingInput, EachSegmentStaysOutlinedUntilItIsTakenBack)
{
    Run(R"(press "Start Routing"
           click 0 0
           hover 2 0
           probe
           click 2 0
           click 4 0
           choose Alignment 2
           click 4 4
           probe
           back
           probe
           press "Finish Routing")",
        {[] {
             // 0.25 is half of the 0.5 width, so this line is a side of the duct and not its axis.
             EXPECT_THAT(Feedback("rubberBand"), Contains(Json({{0.0, 0.25, 2.4}, {2.0, 0.25, 2.4}})));
             EXPECT_EQ(Dump()["input"]["directionLines"], Json({true, true}));
         },
         [] {
             const Json kept = Feedback("kept");
             ASSERT_THAT(kept, ElementsAre(SizeIs(4), SizeIs(4)));
             // The indices are the leg, the line within its outline and the end of that line.
             EXPECT_THAT(PointOf(kept[0][0][0]), At(0, 0.25, 2.4));
             EXPECT_THAT(PointOf(kept[0][0][1]), At(4, 0.25, 2.4));
             // With the changed alignment the line runs half the width beside the node, 4 - 0.25 =
             // 3.75, and half the 0.3 height above it, 2.4 + 0.15 = 2.55.
             EXPECT_THAT(PointOf(kept[1][0][1]), At(3.75, 4, 2.55));
             EXPECT_EQ(Dump()["input"]["directionLines"], Json({false, false}));
         },
         [] { EXPECT_THAT(Feedback("kept"), SizeIs(1)); }});

    EXPECT_THAT(Feedback("kept"), IsEmpty());
}

TEST_F(RoutingInput, TheCursorIsGuidedToTheStandardAnglesOnlyOnALevelRoute)
{
    Run(R"(press "Start Routing"
           click 0 0
           click 4 0
           probe
           set 20 3
           probe
           cancel)",
        {[] {
             // The dump holds radians, hence the tolerance after conversion. Pointwise compares by
             // position, so the order of the angles is checked as well.
             EXPECT_THAT(SnapAngles(),
                         Pointwise(DoubleNear(1e-6), {90, -90, 60, -60, 45, -45, 30, -30, 15, -15, 0}));
         },
         [] { EXPECT_THAT(SnapAngles(), IsEmpty()); }});
}

// The third node is only 0.01 away, too near for a straight after the bend, so the run ends at the
// bend's outlet and the y of that port is the length of the bend's leg.
TEST_F(RoutingInput, GuidesAtAPortStartWhereEachStandardBendWouldEnd)
{
    Run(Route({"0 0", "4 0", "4 0.01"}));
    const double leg = FreePorts().back().y;

    // std::to_string rounds to six decimals, so the click may miss the exact port position by up
    // to 5e-7.
    Run("press \"Start Routing\"\nclick 4 " + std::to_string(leg) + "\nhover 4 3\nprobe\ncancel", {[&] {
            const Json guides = Feedback("guides");
            ASSERT_THAT(guides, SizeIs(11));
            // A 90 degree bend from the port at y = leg has its corner one leg further on, at 2 *
            // leg, and its outlet one leg to the side, at x = 4 - leg. The guide starts there and
            // is 50 long.
            EXPECT_THAT(PointOf(guides[0][0]), At(4 - leg, 2 * leg, 2.4));
            EXPECT_THAT(PointOf(guides[0][1]), At(-46 - leg, 2 * leg, 2.4));
            // The last guide goes straight on. It needs no bend and so starts at the port itself.
            EXPECT_THAT(PointOf(guides[10][0]), At(4, leg, 2.4));
        }});
    EXPECT_THAT(Feedback("guides"), IsEmpty());
}

TEST_F(RoutingInput, In3DSegmentsAreBoxesAndAGridFollowsTheCursor)
{
    Run(R"(window 3d
           press "Start Routing"
           click 0 0 2.4
           click 4 0 2.4
           hover 4.2 3.3 2.4
           probe
           cancel)",
        {[] {
            // A box has twelve edges, where the plan view draws four lines for a leg.
            EXPECT_THAT(Feedback("kept"), ElementsAre(SizeIs(12)));
            EXPECT_EQ(GridLineCount(), 2 * 21);
            // The grid is centred on the whole metre nearest the cursor, here 4 3, and reaches 10
            // to each side: x runs from -6 to 14. At a spacing of 1 that makes 21 lines each way.
            EXPECT_THAT(Feedback("rubberBand"), Contains(Json({{-6.0, 3.0, 2.4}, {14.0, 3.0, 2.4}})));
        }});
}

TEST_F(RoutingInput, TheGridGetsDenserAsThePerspectiveCameraComesCloser)
{
    // The camera stands 30 m above the origin: 3 m above the plane the grid halves its spacing twice and
    // keeps its extent, so that 81 lines of 20 m run each way.
    for (const auto& [elevation, lines] : {std::pair{"27", 2 * 81}, std::pair{"2.4", 2 * 21}}) {
        SCOPED_TRACE(elevation);
        // All passes share one fixture, so each has to begin with a new project.
        Run("new reset");
        Run(std::string("window 3d\nswitch perspective on\nview 0 0.01 -1\nset Elevation ") + elevation +
                "\npress \"Start Routing\"\nclick 0 0 " + elevation + "\nhover 0.1 0.1 " + elevation +
                "\nprobe\ncancel",
            {[lines] { EXPECT_EQ(GridLineCount(), lines); }});
    }
}

// The leg before the click runs along x at y = 0 and z = 2.4, ending at x = 4. Each method keeps
// the coordinates of the click 6 3 5 that lie in its plane and takes the others from that leg's
// end: the height plane gives 6 0 5, the perpendicular plane 4 3 5. On a level leg the width plane
// is horizontal and agrees with constant elevation.
TEST_F(RoutingInput, In3DEachConstructionMethodPicksOnItsOwnPlane)
{
    struct Case {
        const char* method;
        const char* click;
        Kelvra::BasicPoint node;
    };
    for (const auto& [method, click, node] : {Case{"press \"Constant Elevation\"", "6 3 5", {6, 3, 2.4}},
                                              Case{"choose 15 \"Width Plane\"", "6 3 5", {6, 3, 2.4}},
                                              Case{"choose 15 \"Height Plane\"", "6 3 5", {6, 0, 5}},
                                              Case{"choose 15 \"Perpendicular Plane\"", "6 3 5", {4, 3, 5}},
                                              Case{"press \"Vertical Rise\"", "6 3 5", {4, 0, 5}}}) {
        SCOPED_TRACE(method);
        Run("new reset");
        Run(std::string(R"(window 3d
               choose Domain Pipework
               set 7 0.1
               press "Start Routing"
               click 0 0 2.4
               click 4 0 2.4
               )") +
            method + "\nclick " + click + "\npress \"Finish Routing\"");

        EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(node.x, node.y, node.z)));
        EXPECT_EQ(Dump()["view"]["window"], "3d");
    }
}

// The view direction 1 0 -1 lies within the height plane of a leg along x, so that plane appears
// as a line and nothing can be picked on it.
TEST_F(RoutingInput, AMethodWhosePlaneIsSeenEdgeOnSpringsBack)
{
    Run(R"(window 3d
           view 1 0 -1
           press "Start Routing"
           click 0 0 2.4
           click 4 0 2.4
           choose 15 "Height Plane"
           show
           press OK
           probe
           click 4 3 5
           press "Finish Routing")",
        {[] { EXPECT_EQ(Method(), ConstructionMethod::ConstantElevation); }});

    EXPECT_THAT(TranscriptText(), HasSubstr(MethodHint));
    // Height 5 is dropped for the route's 2.4, which shows that the click was taken at constant
    // elevation.
    EXPECT_THAT(FreePorts().back(), At(4, 3, 2.4));
}

// The planes are refused only after two nodes are set, and allowed again before the last click. A
// click that had been taken would have left a leg to 4 4, and an elevation that had been taken an
// end at height 3.
TEST_F(RoutingInput, WithoutAUsablePlaneNeitherAClickNorAStepBackNorAnElevationIsTaken)
{
    for (const char* action : {"click 4 4", "back", "set 20 3"}) {
        SCOPED_TRACE(action);
        Run("new reset");
        Run(std::string(R"(press "Start Routing"
               click 0 0
               click 4 0
               switch refuse-planes on
               )") +
            action + R"(
               show
               press OK
               switch refuse-planes off
               click 5 0
               press "Finish Routing")");

        EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 2.4), At(5, 0, 2.4)));
    }
    EXPECT_THAT(TranscriptText(), HasSubstr(InputHint));
}

// With no node set there is no route to go on with, so here the refusal ends the tool instead of
// waiting for another click.
TEST_F(RoutingInput, WithoutAUsablePlaneAtTheStartTheToolEnds)
{
    Run(R"(press "Start Routing"
           switch refuse-planes on
           click 0 0
           show
           press OK)");

    EXPECT_THAT(TranscriptText(), HasSubstr(InputHint));
    EXPECT_TRUE(Routing::CurrentRoutingData::Instance().IsIdle());
}

}  // namespace
