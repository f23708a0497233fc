// Editing the control points of flexible ducts.

#include "tests/editing/EditingScenario.h"

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "standin/elements/ElementIds.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace {

using namespace testing;
using Testing::At;
using Testing::Json;
using Testing::Near;

auto AtPlan(double x, double y)
{
    return At(x, y, 2.4);
}

class FlexibleNodes : public Testing::EditingScenario {
protected:
    // Each test therefore starts with one duct, #1, and with one "Routing" step in the undo list.
    FlexibleNodes() { Run(FlexibleDuct({"0 0", "2 1", "4 0"})); }

    /// A round straight from (6, 0) to (7.5, 0).
    void AddStraight() { Run("press Circular\n" + Route({"6 0", "7.5 0"})); }

    // Reads the model at each call and takes the oldest flexible duct, so it follows the edits.
    // Port 0 is the start, port 1 the end.
    static Json EndPort() { return Elements("FD").front()["ports"][1]; }
};

TEST_F(FlexibleNodes, AnEndDroppedOnAPortConnectsToIt)
{
    AddStraight();
    // The hover gives the end a free position first, so the connection has to come from the click.
    Run("pick 4 0\naction Stretch\nhover 5 0\nclick 6 0");
    EXPECT_THAT(FlexibleDuctPaths(), ElementsAre(ElementsAre(AtPlan(0, 0), AtPlan(2, 1), AtPlan(6, 0))));
    EXPECT_THAT(EndPort()["direction"].get<std::vector<double>>(), ElementsAre(Near(1), Near(0), Near(0)));
    // A partner is a pair of element and port index: here port 0 of the straight #2.
    EXPECT_EQ(EndPort()["partner"], Json::array({2, 0}));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Routing", "Move Node"));
    EXPECT_THAT(Dump()["selection"], UnorderedElementsAre(1, 2));

    // Dropped on the start, the inner node merges with it. The path shrinks to two points, and the
    // end stays connected.
    Run(Drag("2 1", "Move Node", "0 0"));
    EXPECT_THAT(FlexibleDuctPaths(), ElementsAre(ElementsAre(AtPlan(0, 0), AtPlan(6, 0))));
    EXPECT_EQ(EndPort()["partner"], Json::array({2, 0}));
}

TEST_F(FlexibleNodes, AnEndDroppedOnAnotherFlexibleDuctTakesItOverWithItsConnection)
{
    // The second duct is #2, and the terminal set on its far end is #3. After the merge the first
    // duct must hold that terminal at its own end, and the shared point (6, 0) must appear once.
    Run(Route({"6 0", "8 1", "10 0"}) + "tool DFT\nclick 10 0\n" + Drag("4 0", "Stretch", "6 0"));
    EXPECT_THAT(FlexibleDuctPaths(), ElementsAre(ElementsAre(AtPlan(0, 0), AtPlan(2, 1), AtPlan(6, 0),
                                                             AtPlan(8, 1), AtPlan(10, 0))));
    EXPECT_EQ(EndPort()["partner"], Json::array({3, 0}));
}

TEST_F(FlexibleNodes, AMergeAtTheStartKeepsPointsThatLieAboveEachOther)
{
    // The second duct's node is lifted to 4 and then put straight above its start (-2, 0, 2.4). In
    // plan the two coincide, so a merge that compared points without their heights would drop one.
    // As two starts meet, the second duct's points come first and in reverse.
    Run(Route({"-2 0", "-3 1", "-5 0", "-6 2"}) + "window 3d\n" + Drag("-3 1 2.4", "Elevate Node", "-3 1 4") +
        Drag("-3 1 4", "Move Node", "-2 0 4") + "window plan\n" + Drag("0 0", "Stretch", "-2 0"));
    EXPECT_THAT(FlexibleDuctPaths(), ElementsAre(ElementsAre(AtPlan(-6, 2), AtPlan(-5, 0), At(-2, 0, 4),
                                                             AtPlan(-2, 0), AtPlan(2, 1), AtPlan(4, 0))));
}

TEST_F(FlexibleNodes, AMergeIsTakenBackWhenTheCursorMovesOnOrIsRefused)
{
    Run(Route({"6 0", "8 1", "10 0"}) + Route({"6 5", "60 6", "100 5"}));
    // The first script hovers over a duct's end and then clicks elsewhere, so the merge shown on
    // the way must be undone. The second clicks on the end of a duct about 94 long, which is
    // refused, and the end stays at the last good position (5, 2).
    for (const std::string moves : {"hover 6 0\nclick 5 2", "hover 5 2\nclick 6 5"}) {
        Run("pick 4 0\naction Stretch\n" + moves);
        EXPECT_THAT(FlexibleDuctPaths(),
                    ElementsAre(ElementsAre(AtPlan(0, 0), AtPlan(2, 1), AtPlan(5, 2)), _, _));
        // Three separate ducts with two open ends each.
        EXPECT_EQ(FreePortCount(), 6);
        Run("undo");
    }
    // This status is left by the second round, the refused one.
    EXPECT_THAT(LastShownStatus(), EndsWith("Segment length limit reached."));
}

TEST_F(FlexibleNodes, ANewPointGoesBetweenTheControlPointsAroundThePick)
{
    // With the middle node at (2, 0) the duct is straight, so (3.1, 0) lies on it. The last drag
    // picks that node again, so the insertion must have left it in place.
    Run(Drag("2 1", "Move Node", "2 0") + Drag("3.1 0", "Insert Node", "3 -1") +
        Drag("2 0", "Move Node", "1 1"));
    EXPECT_THAT(FlexibleDuctPaths(),
                ElementsAre(ElementsAre(AtPlan(0, 0), AtPlan(1, 1), AtPlan(3, -1), AtPlan(4, 0))));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Move Node", "Insert Node", "Move Node"));
}

TEST_F(FlexibleNodes, APointOfTheCurveBetweenTwoControlPointsIsANewNode)
{
    // The pick is taken from the duct's own curve, as the curve need not pass through the straight
    // line between two nodes.
    const auto duct = ObjectModel::FlexibleSegment::CastFrom(
        ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(Standin::FindElement(1))));
    const std::vector<Kelvra::BasicPoint> curve = duct->GetFlexibleDuctPoints();
    // The range keeps clear of the nodes at x = 2 and x = 4, where the pick would grab a node
    // instead.
    const auto onCurve = std::ranges::find_if(
        curve, [](const Kelvra::BasicPoint& point) { return point.x > 2.5 && point.x < 3.5; });
    ASSERT_NE(onCurve, curve.end());
    const std::string pick = fmt::format("{} {}", onCurve->x, onCurve->y);

    EXPECT_THAT(Offers(pick), Contains("Insert Node"));
    Run(Drag(pick, "Insert Node", "3 -1"));
    EXPECT_THAT(FlexibleDuctPaths(),
                ElementsAre(ElementsAre(AtPlan(0, 0), AtPlan(2, 1), AtPlan(3, -1), AtPlan(4, 0))));
    EXPECT_EQ(UndoNames().back(), "Insert Node");
}

TEST_F(FlexibleNodes, ANewPointMayStayWhereItWasPickedButNotLandOnAnother)
{
    Run(Drag("2 1", "Move Node", "2 0") + "window 3d");
    // (2, 0) already holds a node, so the drop is refused. The same pick dropped where it started
    // is accepted below, as it adds a node without moving the curve's line.
    RunWithoutChange(Drag("1.1 0 2.4", "Insert Node", "2 0 2.4"));
    Run(Drag("1.1 0 2.4", "Insert Node", "1.1 0 2.4"));
    EXPECT_THAT(FlexibleDuctPaths(),
                ElementsAre(ElementsAre(AtPlan(0, 0), AtPlan(1.1, 0), AtPlan(2, 0), AtPlan(4, 0))));
}

TEST_F(FlexibleNodes, InnerPointsAndFreeEndsAreElevatedOnTheirVerticals)
{
    // The clicks lie 0.3 beside the verticals through the nodes. Only their heights 3 and 1 count,
    // and x and y stay.
    Run("window 3d\n" + Drag("2 1 2.4", "Elevate Node", "2.3 1 3") +
        Drag("4 0 2.4", "Elevate Node", "4 0.3 1"));
    EXPECT_THAT(FlexibleDuctPaths(), ElementsAre(ElementsAre(AtPlan(0, 0), At(2, 1, 3), At(4, 0, 1))));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Elevate Node", "Elevate Node"));
}

TEST_F(FlexibleNodes, ARectangularDuctKeepsItsFreeEndUntiltedOnACurveInSpace)
{
    // The lift from 2.4 to 3.5 takes the curve out of the plane, and the stretch in plan then
    // turns the lifted end. Both edits must leave ports that pass the topology check.
    Run("select #1\nchange shape rectangle\nselect none\nwindow 3d\n" +
        Drag("4 0 2.4", "Elevate Node", "4 0 3.5") + "window plan\n" + Drag("4 0", "Stretch", "5 2") +
        "check");
    EXPECT_EQ(LastAlert(), "MEP topology check success!");
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Change Settings", "Elevate Node", "Move Node"));
}

TEST_F(FlexibleNodes, APositionThatWouldFoldTheDuctIsRefused)
{
    const auto expectRefusal = [&](const std::string& from, const std::string& item, const std::string& to) {
        RunWithoutChange(Drag(from, item, to));
        EXPECT_EQ(LastShownStatus(), "Reposition Node.     Invalid input position.") << from << " to " << to;
    };
    // On its own start the duct would have no extent. At (1, 0.5), halfway along the first leg,
    // the last leg would run straight back over the first. With the node at (5, 0), the leg to the
    // end at (4, 0) would turn back too.
    expectRefusal("4 0", "Stretch", "0 0");
    expectRefusal("4 0", "Stretch", "1 0.5");
    expectRefusal("2 1", "Move Node", "5 0");

    AddStraight();
    Run(Drag("0 0", "Stretch", "0 3") + Drag("4 0", "Stretch", "6 0"));
    // The end is now held by the straight that leaves (6, 0) towards +x, so a leg coming from (9,
    // 0) would meet it head-on.
    expectRefusal("2 1", "Move Node", "9 0");

    // This merges the node with the start and leaves two points, so the next drag would bring the
    // duct's only two points together.
    Run(Drag("2 1", "Move Node", "0 3"));
    expectRefusal("0 3", "Stretch", "6 0");
}

TEST_F(FlexibleNodes, AnEditThatIsGivenUpChangesNothing)
{
    Run(Route({"6 0", "8 1", "10 0"}));
    // Three ways to end without a step: cancelling while a merge is shown, clicking back on the
    // picked point after a move, and cancelling in the 3D window.
    RunWithoutChange("pick 4 0\naction Stretch\nhover 6 0\ncancel");
    RunWithoutChange("pick 2 1\naction Move Node\nhover 2 3\nclick 2 1");
    RunWithoutChange("window 3d\npick 2 1 2.4\naction Elevate Node\nhover 2 1 5\ncancel");
}

}  // namespace
