/*
 * Places a target by script, either a fitting or a run of straights, routes onto it, and reads the
 * outcome from the model. Bends and transitions take their length out of the straights beside
 * them, and the expected coordinates follow from that. Routes that cannot be joined must show one
 * alert. Run adds to the current model, so tests that try several cases restart before each, or
 * have ExpectRefused do so.
 */
#include "host/elements/GeneralElem.h"
#include "standin/elements/ElementIds.h"
#include "tests/routing/RouteEndsScenario.h"
#include "utility/UndoScope.h"

namespace {

using namespace testing;
using Testing::At;
using Testing::Json;
using Testing::Near;

class EndOnFitting : public Testing::RouteEndsScenario {
protected:
    static std::string Device(const std::string& settings, const std::string& point)
    {
        return "tool DIL\ndefault connection Flanged\n" + settings + "\nclick " + point + "\n";
    }
};

TEST_F(EndOnFitting, ARouteThatRunsIntoThePortGetsOnlyTheTransitionItNeeds)
{
    Run(Device("", "1.5 0") + Click({"0 0", "1.5 0"}));
    EXPECT_THAT(Tools(), ElementsAre("DIL", "DRS"));

    // This route starts at the first device's far port, 1.5 + 0.3 = 1.8. The second device is 0.3
    // wide, so a transition 0.3 long ends on its port at 3.3 and begins at 3.0; that device's own
    // far port, at 3.6, stays free.
    Run(Device("default width 0.3", "3.3 0") + Click({"1.8 0", "2.5 0", "3.3 0"}));
    ASSERT_THAT(Elements("DTF"), SizeIs(1));
    EXPECT_THAT(PortPosition(Elements("DTF")[0], 0), At(3, 0, 2.4));
    EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, 0, 2.4), At(3.6, 0, 2.4)));
}

TEST_F(EndOnFitting, TheLastBendIsAimedAtTheFittingsOnThePort)
{
    // The size changes at the route's corner too, so each of the two bends has a transition.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {"DIL", "DRS", "DRS", "DTF", "DBF", "DRS", "DTF", "DBF"}},
        {AfterBend, {"DIL", "DRS", "DRS", "DBF", "DTF", "DRS", "DBF", "DTF"}},
    };
    for (const auto& [rule, tools] : cases) {
        SCOPED_TRACE(rule);
        Restart();
        // The width goes from 0.5 to 0.4 at the corner and to the device's 0.3 at the end. The
        // device faces along x and the last leg arrives along y, so a bend is needed there as
        // well.
        Run(Device("default width 0.3", "4 3") + rule + Click({"0 0", "4 0"}) + "set Width 0.4\nclick 4 3");

        EXPECT_EQ(Tools(), tools);
        EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(0, 0, 2.4), At(4.3, 3, 2.4)));
    }
}

TEST_F(EndOnFitting, ARouteWithoutABendTurnsAboutItsFreeStart)
{
    // Turned by 90 degrees, the device has its ports at (4, 0) and (4, 0.3), so a route along x
    // meets the nearer one from the side. The start at (1, 0) is joined to nothing and can serve
    // as the pivot.
    Run(Device("default angle 90", "4 0") + Click({"1 0", "4 0"}));

    EXPECT_THAT(Tools(), ElementsAre("DIL", "DRS", "DRS", "DBF"));
    EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(1, 0, 2.4), At(4, 0.3, 2.4)));
}

TEST_F(EndOnFitting, AVerticalPortIsReachedFromAbove)
{
    // The elevation is set after the click, so the terminal stays at 2.4 while the route runs at
    // 4.
    const std::string terminal =
        "tool DFT\nclick 4 0\npress Circular\nset Width 0.2\nset Elevation 4\n" + SimpleBody;

    Run(terminal + Click({"0 0", "3 0", "4 0"}));
    EXPECT_THAT(Elements("DBF"), SizeIs(2));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 4)));

    Restart();
    Run(terminal + "window 3d\n" + Click({"0 0 4", "4 0 4", "4 0 2.4"}));
    EXPECT_THAT(Elements("DBF"), SizeIs(1));
    EXPECT_THAT(FreePorts(), ElementsAre(At(0, 0, 4)));
}

TEST_F(EndOnFitting, WhatCannotBeJoinedIsRefused)
{
    // The cancel gives up the legs already drawn, as ExpectRefused compares the whole model with
    // that from before the attempt.
    const std::string ahead = Click({"0 0", "4 0"}) + "cancel";
    ExpectRefused({
        {"switch shared-project on\nuser 2\ntool DIL\nclick 4 0\nuser 1", ahead,
         "is not my sharespace object"},
        {"tool DIL\nclick 4 0", ahead, "connection types are different"},
        {"tool CBF\nclick 4 0\nchoose Domain Cabling", ahead, "differing heights of cable carriers"},
        {Device("", "4 0") + "press \"Routing Options\"\nset \"Connector Height\" 0.05", ahead,
         "connector height mismatch"},
        {Device("default angle 90", "4 0") + "press \"Routing Options\"\nset \"Connector Height\" 0.05",
         ahead, "connector height mismatch"},
        {"choose Domain Pipework\nset Width 0.1\ntool PIL\ndefault connection Flanged\ndefault diameter 0.1\n"
         "click 4 0\npress \"Routing Options\"\nset \"Connector Diameter\" 0.05",
         ahead, "connector diameter mismatch"},
        // From behind.
        {Device("", "4 0"), Click({"0 0", "4.3 0"}) + "cancel", Inconsistent},
        // A route that is fixed at its start cannot be turned, nor rebuilt in another size.
        {Route({"0 0", "1 0"}) + Device("default angle 90", "4 0"), Click({"1 0", "4 0"}) + "cancel",
         Inconsistent},
        {Route({"0 0", "1 0"}) + Device("default width 0.2", "4 0"),
         Click({"1 0", "2 0"}) + "set Width 0.4\nclick 4 0\ncancel", Inconsistent},
        // The straight before the last bend is too short for the wider turn, or missing; the route ends in a
        // bend.
        {Device("", "2.5 3"), Click({"0 0", "2.5 0", "2.5 3"}) + "cancel",
         "last placed segment is too short"},
        {Device("", "0.5 3"), Click({"0 0", "0.5 0", "0.5 3"}) + "cancel", Inconsistent},
        {Device("default width 0.3\ndefault angle 90", "4 0.5"), Click({"0 0", "4 0", "4 0.5"}) + "cancel",
         Inconsistent},
        {"tool DFT\nclick 0 0\n" + LowTerminal("0 0") + "press Circular\nset Width 0.2\n" + SimpleBody,
         DropAbove("0 0"), Inconsistent},
    });
}

class EndOnSegment : public Testing::RouteEndsScenario {
protected:
    /// A run along y = 3 whose first straight, up to x = 4.2, is shorter than a bend's leg.
    const std::string twoStraights =
        "tool DRS\ndefault connection Flanged\ndefault MEP_StraightLength 0.2\nclick 4 3\n"
        "default MEP_StraightLength 1.5\nclick 4.2 3\n";
    // Lands on the first straight's end at x = 4. The bend's leg of 0.5 reaches 4.5, so it uses up
    // that straight, which is 0.2 long, and takes 0.3 of the next.
    const std::string toCorner = Click({"4 0", "4 3"});

    static std::string TakeOffAt(const std::string& x)
    {
        return "set Width 0.1\n" + Click({x + " 6", x + " 3"}) + "choose 3 2\npress OK\nclick " + x +
               " 6\nset Width 0.5\n";
    }
};

TEST_F(EndOnSegment, BothRunsAreCutBackForTheFittingsAtTheCorner)
{
    struct Case {
        std::string rule;
        Kelvra::BasicPoint transitionStart;
        double runStart;
    };
    // By default the bend has the run's width: its legs of 0.5 end at y = 2.5 and x = 4.5, and the
    // transition starts 0.3 earlier, at y = 2.2. Placed after the bend, the transition leaves the
    // bend at the route's width of 0.3, so it lies between x = 4.3 and 4.6.
    for (const auto& [rule, start, runStart] :
         {Case{"", {4, 2.2, 2.4}, 4.5}, Case{AfterBend, {4.3, 3, 2.4}, 4.6}}) {
        SCOPED_TRACE(rule);
        Restart();
        Run(twoStraights + rule + "set Width 0.3\n" + toCorner);

        EXPECT_EQ(Elements().front()["id"], 2);
        EXPECT_THAT(PortPosition(Elements().front(), 0), At(runStart, 3, 2.4));
        EXPECT_THAT(PortPosition(Elements("DTF").at(0), 0), At(start.x, start.y, start.z));
        EXPECT_THAT(FreePorts(), ElementsAre(At(5.7, 3, 2.4), At(4, 0, 2.4)));
    }
}

TEST_F(EndOnSegment, InLineATransitionCutsIntoTheTarget)
{
    Run(Route({"4 0", "5 0"}) + "set Width 0.3\n" + Click({"3 0", "4 0"}));

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DTF"));
    // The transition takes 0.3 from the target's 1.0, while the route's own straight keeps its
    // length.
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(0.7), Near(1.0)));
    EXPECT_EQ(FreePortCount(), 2U);
}

TEST_F(EndOnSegment, EveryDomainTurnsIntoItsRunFromAbove)
{
    for (const std::string domain : {"Ductwork", "Pipework", "Cabling"}) {
        SCOPED_TRACE(domain);
        Restart();
        Run("choose Domain " + domain + "\n" + Route({"4 0", "8 0"}) + "set Elevation 4\nwindow 3d\n" +
            Click({"0 0 4", "4 0 2.4"}));

        EXPECT_THAT(FreePorts(), ElementsAre(At(8, 0, 2.4), At(0, 0, 4)));
    }
}

TEST_F(EndOnSegment, ARouteClosesARingOnTheSegmentThatItStartsFrom)
{
    Run(Route({"0 0", "1.9 0"}) + Click({"1.9 0", "5 0", "5 4", "0 4", "0 0"}));

    // The corners are (5, 0), (5, 4), (0, 4) and (0, 0), the last being the other end of the start
    // segment.
    EXPECT_THAT(Elements("DBF"), SizeIs(4));
    EXPECT_THAT(FreePorts(), IsEmpty());
}

TEST_F(EndOnSegment, ATakeOffJustAtTheEndOfTheBendKeepsItsSeat)
{
    // The bend's leg ends at 4 + 0.5 = 4.5, exactly where the take-off sits; at 4.4 the next test
    // expects a refusal.
    Run(twoStraights + TakeOffAt("4.5") + toCorner);

    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(FreePorts(), UnorderedElementsAre(At(5.7, 3, 2.4), At(4.5, 6, 2.4), At(4, 0, 2.4)));
}

TEST_F(EndOnSegment, WhatCannotBeJoinedIsRefused)
{
    const std::string attempt = toCorner + "cancel";
    // Several limits follow from the leg of 0.5: the last straight is 0.2 long in one case, the
    // target 0.3 in another, and the ring's two bends ask for 1.0 of a segment of 0.9.
    ExpectRefused({
        {"switch join-groups on\n" + Route({"4 3", "6 3"}), attempt, "object is not editable!"},
        {twoStraights, Click({"4 2.8", "4 3"}) + "cancel", "last placed segment is too short"},
        {Route({"4 3", "4.3 3"}), attempt, "targeted connection segment is too short"},
        // A ring back to the far end of its start segment, whose two bends would each want more than half.
        {Route({"0 0", "0.9 0"}), Click({"0 0", "0 3", "3 3", "3 -2", "0.9 -2", "0.9 0"}) + "cancel",
         "targeted connection segment is too short"},
        {twoStraights + TakeOffAt("4.4"), attempt, "targeted takeoff segment is too short"},
        {twoStraights + TakeOffAt("4.1"), attempt, "targeted takeoff segment is too short"},
        {twoStraights + "press \"Routing Options\"\nset \"Connector Height\" 0.05", attempt,
         "connector height mismatch"},
        // Doubling back; sloping in from the side; drops that end above a level run and above a riser.
        {twoStraights, Click({"8 3", "4 3"}) + "cancel", Inconsistent},
        {twoStraights + "set Elevation 4", attempt, Inconsistent},
        {twoStraights + LowTerminal("4 3"), DropAbove("4 3"), Inconsistent},
        {"set Elevation 4\n" + Click({"0 0"}) + RiseTo("2") + "press \"Finish Routing\"", DropAbove("0 0"),
         Inconsistent},
    });
}

TEST_F(EndOnSegment, ALockedSegmentFurtherAlongIsNotCut)
{
    Run(twoStraights);
    Utility::UndoScope lock(Utility::UndoName::EditSelectedElements);
    // Element 2 is the second straight. The route is clicked onto the first, but its bend has to
    // cut into this one too, so the lock here must be enough to refuse it.
    Standin::RequireElement(2)->SetLockId(Elvo::GeneralElem::LockedByUser);
    lock.Commit();

    Run(toCorner + "cancel");

    EXPECT_THAT(AlertTexts(), ElementsAre("Cannot connect: object is not editable!"));
}

}  // namespace
