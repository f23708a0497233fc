/*
 * Checks what can be picked at a point in a small duct network and how a pick highlights and
 * selects connected elements. Some tests query the collectors and the port selector directly;
 * others run a scripted menu pick, with probes that look at the highlight while it is in progress.
 * Connected elements are compared in order, starting with the one that owns the picked port.
 */
#include "standin/interaction/Feedback.h"
#include "tests/support/Elements.h"
#include "topology/Port.h"
#include "utility/feedback/Outlines.h"
#include "utility/input/HighlightedElements.h"
#include "utility/input/PortSelector.h"
#include "utility/input/SnapQueries.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <vector>

namespace {

using ObjectModel::MEPObjectRef;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Json;
using Utility::CollectPortsAtPoint;
using Utility::PortChoice;

/// Two joined ducts of 2 m along x from the origin, at a height of 1 m, and a lone one at y = 5.
class Picking : public Testing::Scenario {
protected:
    // Placement order fixes the numbers that scripts and selections use: first is 1, second is 2,
    // the lone duct is 3. The joint at x = 2 is port 1 of first and port 0 of second.
    Picking()
    {
        first = Place(0.0, 0.0);
        second = Place(2.0, 0.0);
        second->ConnectPortsAndRegister(second->GetPort(0), first->GetPort(1));
        Place(0.0, 5.0);
    }

    static MEPObjectRef Place(double x, double y)
    {
        const MEPObjectRef duct = Testing::MakeElement("Duct Straight 13", {0.4, 0.2});
        duct->ModifyParams(
            [](ObjectModel::Params& params) { ObjectModel::SetNumParam(params, "MEP_StraightLength", 2.0); });
        duct->SetLocation({x, y, 1.0});
        duct->Regenerate();
        duct->AddToProject();
        return duct;
    }

    MEPObjectRef first;
    MEPObjectRef second;
};

TEST_F(Picking, ThePlanGivesThePortsOfAJointAndTheSegmentOfAnAxis)
{
    // The ports lie at a height of 1, yet z = 9 finds them, since the plan ignores height.
    const auto joint = CollectPortsAtPoint({2.0, 0.0, 9.0}, PortChoice::Any);
    EXPECT_THAT(joint.ports, ElementsAre(first->GetPort(1), second->GetPort(0)));
    EXPECT_THAT(joint.segments, IsEmpty());
    EXPECT_THAT(CollectPortsAtPoint({2.0, 0.0}, PortChoice::UnconnectedOnly).ports, IsEmpty());

    ASSERT_EQ(CollectPortsAtPoint({3.0, 0.0}, PortChoice::Any).segments.size(), 1u);
    EXPECT_EQ(Utility::CollectMEPNeigsExactlyAtPoint({3.0, 0.0, 9.0}).size(), 1u);
    // Half a millimetre off the axis is already a miss here, while the scripted pick below accepts
    // that distance from a port.
    EXPECT_THAT(Utility::CollectMEPNeigsExactlyAtPoint({3.0, 0.0005}), IsEmpty());

    Run("window section");
    EXPECT_THAT(CollectPortsAtPoint({2.0, 0.0}, PortChoice::Any).ports, IsEmpty());
}

TEST_F(Picking, ACrowdedPointGivesTwentyOneSnaps)
{
    // All 25 ducts start at the queried point, so 21 is a cap, not the number present.
    for (int i = 0; i < 25; ++i) Place(0.0, 9.0);
    EXPECT_EQ(Utility::CollectFloorPlanMEPNeigs({0.0, 9.0}).size(), 21u);
}

TEST_F(Picking, SelectingConnectedElementsShowsThemFirst)
{
    const auto highlightIs = [](std::size_t elements, std::size_t markerLines) {
        // Captures by copy, since the parameters are gone by the time a probe calls the returned
        // check.
        return [=] {
            EXPECT_EQ(Utility::HighlightedElements().size(), elements);
            EXPECT_EQ(Dump()["feedback"]["rubberBand"].size(), markerLines);
        };
    };
    // The click at (1, 3) hits nothing and the pick goes on; the hover near the joint highlights
    // both ducts, and the one at mid-duct clears them.
    Run(R"(select #3
           menu "Select Connected Elements"
           click 1 3
           hover 2.0005 0
           probe
           hover 1 0
           probe
           click 2 0.0005)",
        {highlightIs(2, 4), highlightIs(0, 0)});
    EXPECT_EQ(Dump()["selection"], Json({1, 2}));
    EXPECT_THAT(Utility::HighlightedElements(), IsEmpty());
    EXPECT_EQ(LastShownStatus(), "Click an MEP Connection to select all connected MEP Elements.");
    EXPECT_EQ(Status(), "") << "the pick has ended";
    EXPECT_THAT(UndoNames(), IsEmpty());
}

TEST_F(Picking, ConnectedElementsAreHighlightedAndSelectedFromThePickedEndOn)
{
    const auto highlightIsTheRunFromTheSecond = [&] {
        EXPECT_THAT(Utility::HighlightedElements(),
                    ElementsAre(second->GetConstSymbol(), first->GetConstSymbol()));
    };
    // x = 4 is the free end of second, so the run gives 2, 1, where the joint above gave 1, 2.
    Run(R"(select #3
           menu "Select Connected Elements"
           hover 4 0
           probe
           click 4 0)",
        {highlightIsTheRunFromTheSecond});
    EXPECT_EQ(Dump()["selection"], Json({2, 1}));
}

TEST_F(Picking, ASelectorWalksTheNetworkOfAPortThatItHasNotHighlighted)
{
    Utility::PortSelector selector;
    // No hover has come first, and the second query starts at the other end, so each order must
    // follow from the port passed in.
    EXPECT_THAT(selector.GetConnectedNetwork(second->GetPort(1)).GetMembers(), ElementsAre(second, first));
    EXPECT_THAT(selector.GetConnectedNetwork(first->GetPort(0)).GetMembers(), ElementsAre(first, second));
}

TEST_F(Picking, ASelectorListsTheElementsOfANetworkThatItHasNotHighlighted)
{
    Utility::PortSelector selector;
    EXPECT_THAT(selector.TakeConnectedElements(second->GetPort(1)),
                ElementsAre(second->GetConstSymbol(), first->GetConstSymbol()));
    EXPECT_THAT(selector.TakeConnectedElements(first->GetPort(0)),
                ElementsAre(first->GetConstSymbol(), second->GetConstSymbol()));
}

TEST_F(Picking, In3DTheHeightCountsAndCancellingKeepsTheSelection)
{
    // The lone duct's port is at height 1, so the click at z = 0 misses. The 3D window stays for
    // the next Run().
    Run("select #1\nwindow 3d\nmenu 32502\nclick 0 5 0\ncancel");
    EXPECT_EQ(Dump()["selection"], Json({1}));
    Run("menu 32502\nclick 0 5 1");
    EXPECT_EQ(Dump()["selection"], Json({3}));
}

TEST_F(Picking, TheOutlineOfASegmentIsABoxWithoutATwist)
{
    Utility::DrawSegmentFeedback(first);
    std::vector<double> lengths;
    for (const auto& line : Standin::Feedback::Get().GetRubberBand())
        lengths.push_back(Standin::Length(line.to - line.from));

    EXPECT_EQ(lengths.size(), 12u);
    // Four edges of each length account for all twelve lines; a twist would join the wrong corners
    // and give other lengths.
    for (const double edge : {2.0, 0.4, 0.2})
        EXPECT_THAT(lengths, testing::Contains(Testing::Near(edge)).Times(4));
}

}  // namespace
