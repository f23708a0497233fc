#include "host/services/HostServices.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/ExtrudeOnPath.h"
#include "routing/assembly/PolygonRoute.h"
#include "routing/assembly/SectionParams.h"
#include "tests/routing/RoutingScenario.h"
#include "topology/Port.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SectionFrame.h"
#include "utility/sets/MemberOperations.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string Start = "press \"Start Routing\"\nclick 0 0\n";
const std::string Finish = "\npress \"Finish Routing\"";
const std::string AfterBend = "press \"Routing Options\"\nchoose \"Transition Rule\" \"Place after bend\"\n";

class Assembly : public RoutingScenario {
protected:
    /// The tools of the route's fittings, in its order.
    static std::vector<std::string> Fittings()
    {
        std::vector<std::string> tools = Tools();
        std::erase_if(tools, [](const std::string& tool) { return tool.ends_with("RS"); });
        return tools;
    }

    /// The routing section's straight, laid along `direction`.
    static Utility::RigidSegmentParams StraightParamsAlong(const Kelvra::Vector3& direction)
    {
        const Routing::CurrentRoutingData& routing = Routing::CurrentRoutingData::Instance();
        Utility::RigidSegmentParams params = Routing::MakeStraightParams(routing, routing.GetSection());
        params.direction = direction;
        params.widthDirection = Utility::GetWidthDirection(params.direction);
        return params;
    }

    /// Each of the pieces begins where the one before it ends.
    static void ExpectJoinedEndToEnd(const std::vector<Utility::MEPObjectRef>& pieces)
    {
        for (std::size_t index = 1; index < pieces.size(); ++index) {
            EXPECT_TRUE(pieces[index - 1]->GetPort(1)->GetPosition().IsCoincident(
                pieces[index]->GetPort(0)->GetPosition()));
        }
    }

    /// How far the port's section reaches along another port's width.
    static double ExtentAlongWidthOf(const Json& port, const Json& other)
    {
        double cosine = 0.0;
        for (std::size_t axis = 0; axis < 3; ++axis)
            cosine +=
                port["widthDirection"][axis].get<double>() * other["widthDirection"][axis].get<double>();
        return port[std::abs(cosine) > 0.5 ? "width" : "height"];
    }

    /// Joined ports have one outline, also where they are a quarter turn apart.
    static void ExpectFlushJoints()
    {
        const std::vector<Json> elements = Elements();
        for (const Json& element : elements) {
            for (const Json& port : element["ports"]) {
                if (port["partner"].is_null()) continue;
                const auto neighbour = std::ranges::find_if(
                    elements, [&](const Json& other) { return other["id"] == port["partner"][0]; });
                const Json& partner = (*neighbour)["ports"][port["partner"][1].get<std::size_t>()];
                EXPECT_EQ(partner["shape"], port["shape"]) << "element " << element["id"];
                EXPECT_THAT(ExtentAlongWidthOf(partner, port), Near(port["width"]))
                    << "element " << element["id"];
            }
        }
    }

    void DrawPolygon(const std::vector<std::string>& vertices)
    {
        std::string script = "switch polygon-input on\npress \"Start Routing\"\n";
        for (const std::string& vertex : vertices) script += "click " + vertex + "\n";
        Run(vertices.size() > 2 && vertices.front() == vertices.back() ? script : script + "enter");
    }
};

TEST(StraightPath, IsDividedAtTheLimitWithoutLeavingAStump)
{
    struct Case {
        double length, limit, minimum;
        std::vector<double> cuts;
    };
    for (const auto& [length, limit, minimum, cuts] :
         {Case{5, 2, 0, {0, 2, 4, 5}}, Case{5, 2, 1.2, {0, 2, 3.5, 5}},
          Case{4.000005, 2, 0, {0, 2, 4.000005}}, Case{5, 0, 0, {0, 5}}}) {
        std::vector<double> found;
        for (const Kelvra::BasicPoint& point :
             Routing::DivideStraightPath({}, {length, 0, 0}, limit, minimum))
            found.push_back(point.x);
        EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(1e-9), cuts));
    }
}

TEST_F(Assembly, OnlyTheInnerJointsOfAStraightRunAreMarkedConnected)
{
    Run(Route({"0 0", "5 0"}));

    std::vector<bool> marks;
    for (const double x : {0.0, 1.95, 3.9, 5.0}) {
        for (const Topology::PortRef& port : Utility::FindPortsAtPoint({x, 0, 2.4})) {
            marks.push_back(port->IsMarkedConnected());
            EXPECT_FALSE(port->IsConnectionDataOutdated());
        }
    }
    EXPECT_THAT(marks, ElementsAre(false, true, true, true, true, false));
}

TEST_F(Assembly, AStraightAHairOffLevelReachesTheFittingThatItIsLaidTo)
{
    // Each rises 3e-5 over 5 m: level within the tolerance of a direction, but not of the rise at its end.
    for (const Kelvra::BasicPoint end :
         {Kelvra::BasicPoint{5, 0, 2.40003}, Kelvra::BasicPoint{0, -5, 2.40003}}) {
        const Kelvra::BasicPoint start{0, 0, 2.4};
        const std::vector<Utility::MEPObjectRef> pieces =
            Routing::ExtrudeOnPath(start, end, StraightParamsAlong((end - start).Normalized()));
        ASSERT_EQ(pieces.size(), 3U);
        EXPECT_TRUE(pieces.front()->GetPort(0)->GetPosition().IsCoincident(start));
        ExpectJoinedEndToEnd(pieces);
        EXPECT_TRUE(pieces.back()->GetPort(1)->GetPosition().IsCoincident(end)) << end.z;
        for (const Utility::MEPObjectRef& piece : pieces) Utility::DeleteMEPElement(piece);
    }
}

TEST_F(Assembly, AStraightGivenTheDirectionOfItsLegReachesAFittingAHairOffThatLeg)
{
    const Kelvra::BasicPoint start{0, 0, 2.4};
    const Kelvra::Vector3 level = Kelvra::Vector3{3, -4, 0}.Normalized();
    for (const auto& [name, direction, end] : {
             std::tuple{"3e-5 below a level leg, 5 m on", level, Kelvra::BasicPoint{3, -4, 2.39997}},
             // The leg is laid level, which its fall of 4.5e-5 over 5 m is within the tolerance of a
             // direction.
             std::tuple{"7e-6 below a leg a hair off level", Kelvra::Vector3{1, 0, -9e-6},
                        Kelvra::BasicPoint{5, 0, 2.4 - 5.2e-5}},
         }) {
        SCOPED_TRACE(name);
        const std::vector<Utility::MEPObjectRef> pieces =
            Routing::ExtrudeOnPath(start, end, StraightParamsAlong(direction.Normalized()));
        ASSERT_EQ(pieces.size(), 3U);
        ExpectJoinedEndToEnd(pieces);
        EXPECT_TRUE(pieces.back()->GetPort(1)->GetPosition().IsCoincident(end));
        for (const Utility::MEPObjectRef& piece : pieces) Utility::DeleteMEPElement(piece);
    }

    // A hair's length between two fittings goes elsewhere than the leg, which it keeps to all the same.
    const Utility::RigidSegmentParams params = StraightParamsAlong(level);
    const std::vector<Utility::MEPObjectRef> hair =
        Routing::ExtrudeOnPath(start, start + Kelvra::Vector3{0, 0, -1.7e-5}, params);
    ASSERT_EQ(hair.size(), 1U);
    EXPECT_TRUE(hair.front()->GetPort(1)->GetDirection().IsEqual(params.direction));
    Utility::DeleteMEPElement(hair.front());
}

TEST_F(Assembly, ABendBetweenLegsLevelWithinTheToleranceTurnsInPlan)
{
    const std::string slope = "press \"Constant Slope Angle\"\nset \"Slope Angle\" ";
    for (const auto& [name, legs] : {
             // A slope of a ten-thousandth of a degree counts as level, but over a turn of a few degrees it
             // would lean the bend's section out of the level.
             std::pair{"a turn in plan", "click 5 0\n" + slope + "0.0001\nclick 10 0.5"},
             // Such a bend turns upright alone, and has no way round in plan.
             std::pair{"over a crest", slope + "0.0005\nclick 5 0\nset \"Slope Angle\" -0.0005\nclick 10 0"},
         }) {
        SCOPED_TRACE(name);
        Restart();
        Run(Start + legs + Finish + "\ncheck");

        EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
        EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DRS", "DBF", "DRS", "DRS", "DRS"));
        EXPECT_EQ(FreePortCount(), 2U);
    }
}

TEST_F(Assembly, ALegTurnedByAHairPastTheToleranceOfAnAngleGetsItsBend)
{
    // The end lies 6e-5 above the node, 5 m on along the diagonal: too far off the line for the angle of the
    // two legs to be none, too little for their cross product on each axis.
    Run("set Elevation 2.40006\n" + Route({"10 10", "14 14"}) + "set Elevation 2.4\n" + Start +
        "click 6.4644661 6.4644661\nclick 10 10" + Finish + "\ncheck");

    EXPECT_THAT(AlertTexts(),
                ElementsAre(EndsWith("geometrical inconsistencies!"), "MEP topology check success!"));
    EXPECT_THAT(Tools(), Contains("DBF"));
    EXPECT_EQ(FreePortCount(), 4U);
}

TEST_F(Assembly, ABendFromALegAHairPastLevelMeetsTheRiserBeyond)
{
    // The leg rises by just past the tolerance of a direction, aslant in plan, so the bend's turn is snapped
    // upright. Its far end then leans off the riser by too little to miss the riser's end, 8 cm below.
    Run("choose Domain Pipework\n" + Start +
        "press \"Constant Slope Angle\"\nset \"Slope Angle\" 0.00058\nclick 5 2\n"
        "press \"Vertical Rise\"\nset Elevation 1.55\npress OK" +
        Finish + "\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
    EXPECT_THAT(Tools(), ElementsAre("PRS", "PBF", "PRS"));
    EXPECT_EQ(FreePortCount(), 2U);
}

TEST_F(Assembly, ABendThatTurnsNearlyBackBetweenLegsLevelWithinTheToleranceReachesTheLegBeyond)
{
    const std::string slope = "press \"Constant Slope Angle\"\nset \"Slope Angle\" 0.0005\n";
    for (const auto& [name, route] : {
             // Its legs are so long that the hair of fall takes its far end off the line beyond if it
             // turns in plan.
             std::pair{"long legs",
                       "set Width 0.3\n" + Start + "click 20 0\n" + slope + "click -20 5\nclick -22 12"},
             // Its legs are short enough to keep its far end on that line, but turned in plan it would leave
             // there rising where the leg beyond falls, by more than the ports of a joint may differ.
             std::pair{"short legs", "set Width 0.1\n" + Start + slope + "click 4 3\nclick 0 3.22"},
         }) {
        SCOPED_TRACE(name);
        Restart();
        Run("choose Domain Pipework\n" + route + Finish + "\ncheck");

        EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
        EXPECT_EQ(FreePortCount(), 2U);
    }
}

// A round duct rises onto a carrier's end, which refuses it; off the centre, the centre lines of the short
// leg turned far back from there cross beyond the end of the rising one, and the bend turns towards the leg
// from that crossing.
TEST_F(Assembly, ABendTurnsTowardsItsLegFromWhereTheCentreLinesCross)
{
    for (const auto& [alignment, node] : {std::pair{"6", "7 -5.8"}, std::pair{"4", "7 -5.75"}}) {
        SCOPED_TRACE(alignment);
        Restart();
        Run("choose Domain Cabling\n" + Route({"7 -5.85", "3 -5.85"}) +
            "choose Domain Ductwork\npress Circular\nset Width 0.1\nset Elevation 1\nchoose Alignment " +
            alignment + "\n" + Route({"14.69 -17.76", "7 -5.85", node}) + "check");

        EXPECT_THAT(AlertTexts(),
                    ElementsAre(EndsWith("connection types are different!"), "MEP topology check success!"));
        EXPECT_EQ(FreePortCount(), 4U);
    }
}

// The host turned the tray a hair off the y axis, and the route comes to its free end along its line. Turned
// onto the axes, the bend before that last leg would face away from the leg's end by more than the straight
// there could follow, and the straight's pieces, laid to meet both, would part.
TEST_F(Assembly, ABendBeforeALegAlongARunTurnedAHairFacesTheLeg)
{
    Run("choose Domain Cabling\n" + Route({"0 0", "2 0"}) + "select all\nrotate 0 0 89.9995\nselect none\n" +
        "press \"Start Routing\"\nclick 1.99997382 -3.000017453\nclick -2.617993878e-05 -3\nclick 0 "
        "0\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
    EXPECT_EQ(FreePortCount(), 2U);
}

TEST_F(Assembly, TheRuleDecidesOnWhichSideOfTheBendTheSizeChanges)
{
    const std::string corner = Start + "click 4 0\nset Width 0.4\nclick 4 3" + Finish;
    Run(corner);
    EXPECT_THAT(Fittings(), ElementsAre("DTF", "DBF"));
    EXPECT_THAT(PortPosition(Elements("DTF").at(0), 0), At(3.3, 0, 2.4));
    ExpectFlushJoints();

    Run("new reset\n" + AfterBend + corner);
    EXPECT_THAT(Fittings(), ElementsAre("DBF", "DTF"));
    EXPECT_THAT(PortPosition(Elements("DTF").at(0), 1), At(4, 0.8, 2.4));
    ExpectFlushJoints();
}

TEST_F(Assembly, ATransitionKeepsTheClickedEdgeFlush)
{
    Run("choose Alignment 1\n" + Start + "click 4 0\nset Width 0.3\nset Height 0.2\nclick 7 0" + Finish);

    const Json transition = Elements("DTF").at(0);
    EXPECT_THAT(PortPosition(transition, 0), At(4, -0.25, 2.25));
    EXPECT_THAT(PortPosition(transition, 1), At(4.3, -0.15, 2.3));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, -0.25, 2.25), At(7, -0.15, 2.3)));
}

TEST_F(Assembly, ASizeThatWasTakenBackLeavesNoOffsetBehind)
{
    Run("set Width 0.3\nchoose Alignment 1\n" + Start + R"(click 4 0
        set Width 0.6
        click 7 0
        back
        set Width 0.3
        press Circular
        click 7 0)" +
        Finish);

    EXPECT_THAT(PortPosition(Elements("DTF").at(0), 1), At(4.3, -0.15, 2.25));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, -0.15, 2.25), At(7, -0.15, 2.25)));
}

TEST_F(Assembly, ARiserThatIsLeftSidewaysExchangesWidthAndHeight)
{
    struct Case {
        std::string options;
        std::string onTop;
        std::vector<std::string> fittings;
    };
    const std::string crosswise = "set Width 0.3\nset Height 0.5\n";
    const std::vector<Case> cases{
        {"", "click 3 8", {"DBF", "DBF"}},
        {"", "click 7 4", {"DBF", "DTF", "DBF"}},
        {AfterBend, "click 7 4", {"DBF", "DBF", "DTF"}},
        {"set Width 0.3\n", "click 7 4", {"DBF", "DBF"}},
        {"", crosswise + "click 7 4", {"DBF", "DBF"}},
        {"", crosswise + "click 3 8", {"DBF", "DTF", "DBF"}},
        {"", "set Width 0.4\nclick 7 4", {"DBF", "DTF", "DBF"}},
        {AfterBend, "set Width 0.4\nclick 7 4", {"DBF", "DBF", "DTF"}},
    };
    for (const auto& [options, onTop, fittings] : cases) {
        SCOPED_TRACE(options + onTop);
        Run("new reset\n" + options +
            "press \"Start Routing\"\nclick 3 0\nclick 3 4\npress \"Vertical Rise\"\nset Elevation 5\npress "
            "OK\n" +
            onTop + Finish);
        EXPECT_THAT(Fittings(), ElementsAreArray(fittings));
        EXPECT_EQ(FreePortCount(), 2u);
        ExpectFlushJoints();
    }
}

TEST_F(Assembly, WithoutItsLibraryPartAFlexibleRouteEndsWithAWarning)
{
    Run("tool FD\npart \"Plain Object\"\npress Flexible\n" + Route({"0 0", "2 1", "4 0"}) + "answer Cancel");

    EXPECT_THAT(AlertTexts(), ElementsAre(testing::HasSubstr("ibrary")));
    EXPECT_THAT(Elements(), IsEmpty());
}

TEST_F(Assembly, APolylineIsRoutedAlongTheChosenEdge)
{
    Run("choose Alignment 7");
    DrawPolygon({"0 0", "2 0", "4 0", "4 4"});

    ASSERT_THAT(Fittings(), ElementsAre("DBF"));
    EXPECT_THAT(PortPosition(Elements("DBF")[0], 0), At(3.75, -0.25, 2.55));
    EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, -0.25, 2.55), At(4.25, 4, 2.55)));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing"));
}

TEST_F(Assembly, EverySideOfAPolygonThatHasRoomGetsItsStraights)
{
    struct Case {
        const char* name;
        std::vector<std::string> vertices;
        std::size_t bends;
        std::size_t freePorts;
    };
    const std::vector<Case> cases{
        {"one side", {"0 0", "3 4"}, 0, 2},
        {"a zigzag", {"0 0", "4 0", "4 4", "8 4", "9 8"}, 3, 2},
        // The side between the bends leans 5e-6 off an axis, within the tolerance of a direction, but its far
        // end lies 1.5e-5 off the axis 3 m on.
        {"a zigzag a hair off the axes", {"0 0", "4 0", "4.00002 4", "8 4"}, 2, 2},
        // Each side leans 1e-5 off its axis. A bend snapped onto the axes but turned by the angle between the
        // sides would face 2e-5 off the side beyond, further than the straight laid there may lean.
        {"a zigzag whose corners lie a hair off the axes",
         {"0 0", "4 0.00004", "4.00004 4", "8 4.00008"},
         2,
         2},
        {"a square whose corners lie a hair off the axes",
         {"0 0", "4 0.00004", "3.99996 4", "0 4.00004", "0 0"},
         4,
         0},
        {"a square begun in the middle of a side", {"2 0", "4 0", "4 4", "0 4", "0 0", "2 0"}, 4, 0},
        {"a triangle", {"0 0", "8 0", "4 6", "0 0"}, 3, 0},
        {"bends that touch", {"0 0", "4 0", "4 1", "8 1"}, 2, 2},
        {"bends that overlap", {"0 0", "4 0", "4 0.6", "8 0.6"}, 2, 4},
        {"bends longer than the side between them", {"0 0", "4 0", "4 0.3", "8 0.3"}, 2, 4},
    };
    for (const auto& [name, vertices, bends, freePorts] : cases) {
        SCOPED_TRACE(name);
        Run("new reset");
        DrawPolygon(vertices);
        EXPECT_EQ(Fittings().size(), bends);
        EXPECT_EQ(FreePortCount(), freePorts);
        ExpectFlushJoints();
    }
}

TEST_F(Assembly, APolygonThatDoublesBackMakesNothing)
{
    DrawPolygon({"0 0", "4 0", "2 0"});
    DrawPolygon({"0 0", "4 0", "4 4", "2 0", "0 0"});
    EXPECT_THAT(Elements(), IsEmpty());

    // So nearly back that the bend would reach past both its sides, up to 40 km off.
    DrawPolygon({"0 0", "4 0", "0 0.0001"});
    DrawPolygon({"0 0", "4 0", "0 0.00002"});
    EXPECT_THAT(Elements(), IsEmpty());

    PolygonDetails point;
    point.vertices.insert(point.vertices.end(), 2, {1.0, 1.0});
    EXPECT_THAT(Routing::PolygonRoute().Route(point), IsEmpty());
}

}  // namespace
}  // namespace Testing
