// What the tacto palette offers where, and how long its items last.

#include "tests/editing/EditingScenario.h"

#include "editing/TactoPaletteModifier.h"
#include "host/elements/NeigData.h"
#include "host/services/TactoPaletteItem.h"
#include "standin/elements/ElementIds.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace testing;

// Tests here build a run with script lines, pick a place and compare the names of the items
// offered there. ElementsAre also checks the order, so the expected lists stand in the order in
// which the palette gives its items.
class TactoPalette : public Testing::EditingScenario {
protected:
    /// Without the items that move edges, connections and devices.
    std::vector<std::string> NodeOffers(const std::string& pick)
    {
        std::vector<std::string> items = Offers(pick);
        // Keeps Stretch and names that end in Node, such as Insert Node, and drops the rest. An
        // empty result therefore says nothing about the other items; a test that must rule those
        // out too calls Offers.
        std::erase_if(items,
                      [](const std::string& item) { return item != "Stretch" && !item.ends_with("Node"); });
        return items;
    }
};

TEST_F(TactoPalette, ThePlanOffersToMoveCornersStretchEndsAndInsertNodes)
{
    Run(Pipe({"0 0", "4 0", "4 4"}));

    EXPECT_THAT(NodeOffers("2 0"), ElementsAre("Insert Node"));
    EXPECT_THAT(Offers("0 0"), ElementsAre("Stretch"));
    EXPECT_THAT(Offers("4 0"), ElementsAre("Move Node"));
    EXPECT_EQ(Dump()["paletteCommands"], Testing::Json::array({3203}));

    // The place where bend and pipe meet is read from the placed element. It lies on the first
    // leg, hence the y of 0, yet unlike 2 0 it offers no node item.
    const Kelvra::BasicPoint joint = PortPosition(Elements("PBF").front(), 0);
    EXPECT_THAT(NodeOffers(std::to_string(joint.x) + " 0"), IsEmpty());
    for (const char* element : {"#1", "#2"}) EXPECT_THAT(NodeOffers(element), IsEmpty());
}

TEST_F(TactoPalette, The3DWindowAlsoOffersToElevateAndASectionOffersNothing)
{
    // Picks in the 3D window carry a height as their third number; this run lies at 2.4.
    Run(Pipe({"0 0", "4 0", "4 4"}) + "window 3d");
    EXPECT_THAT(Offers("4 0 2.4"), ElementsAre("Elevate Node", "Move Node"));
    EXPECT_THAT(Offers("0 0 2.4"), ElementsAre("Elevate Node", "Stretch"));
    EXPECT_THAT(NodeOffers("2 0 2.4"), ElementsAre("Insert Node"));

    Run("window section");
    EXPECT_THAT(Offers("4 0"), IsEmpty());
}

TEST_F(TactoPalette, ALevelRectangularBendCannotBeTilted)
{
    // The route and the picks are those of the pipe in the test above, which got Elevate Node at
    // both places.
    Run(Duct({"0 0", "4 0", "4 4"}) + "window 3d");
    EXPECT_THAT(Offers("4 0 2.4"), ElementsAre("Move Node"));
    EXPECT_THAT(Offers("0 0 2.4"), ElementsAre("Stretch"));
}

TEST_F(TactoPalette, ARiserHidesItsNodesInThePlan)
{
    // The inserted node turns the run into 0 0, 4 1, 4 0. Raising the end to 4 and then stretching
    // it to 4 1 leaves the last leg upright, from 2.4 to 4 above the point 4 1.
    Run(Pipe({"0 0", "4 0"}) + "window 3d\n" + Drag("2 0 2.4", "Insert Node", "4 1 2.4"));
    Run(Drag("4 0 2.4", "Elevate Node", "4 0 4") + Drag("4 0 4", "Stretch", "4 1 4"));
    EXPECT_THAT(Offers("4 1 2.4"), Contains("Move Node"));
    EXPECT_THAT(Offers("4 1 4"), Contains("Stretch"));

    Run("window plan");
    // Seen from above, both ends of the riser fall on 4 1, so the pick also names an element to
    // try two of the parts in turn.
    for (const char* element : {"#2", "#3"})
        EXPECT_THAT(NodeOffers(std::string("4 1 ") + element), IsEmpty());
}

TEST_F(TactoPalette, ABendWithAFreePortCannotBeMoved)
{
    Run(Pipe({"0 0", "4 0"}) + "tool PBF\nclick 4 0\nclick 4 3");
    // The corner is read back from the model instead of being taken from the clicks.
    EXPECT_THAT(Offers(std::to_string(Corners().at(0).x) + " 0"), IsEmpty());
}

TEST_F(TactoPalette, NothingIsOfferedOnOrNextToALockedLayer)
{
    // The pipe is drawn before the default layer changes, so only the part placed at 4 0 goes on
    // General. The first lock thus acts on the pipe through its neighbour alone.
    Run(Pipe({"0 0", "4 0"}) + "tool PFT\ndefault layer General\nclick 4 0\nlayer lock General");
    EXPECT_THAT(NodeOffers("2 0"), IsEmpty());
    EXPECT_THAT(NodeOffers("0 0"), IsEmpty());

    Run("layer unlock General");
    EXPECT_THAT(NodeOffers("0 0"), ElementsAre("Stretch"));

    // This lock empties the palette completely, including the items that NodeOffers would have
    // filtered out.
    Run("layer lock 19");
    EXPECT_THAT(Offers("2 0"), IsEmpty());
    EXPECT_EQ(Dump()["paletteCommands"], Testing::Json::array({3203}));
}

TEST_F(TactoPalette, AFlexibleDuctOffersItsInnerPointsItsFreeEndsAndItsCurve)
{
    // The second part takes the end at 4 0, which leaves 0 0 as the free end and 2 0 as the inner
    // point.
    Run(FlexibleDuct({"0 0", "2 0", "4 0"}) + "tool DFT\nclick 4 0");
    EXPECT_THAT(Offers("0 0"), ElementsAre("Stretch"));
    EXPECT_THAT(Offers("2 0"), ElementsAre("Move Node"));
    EXPECT_THAT(Offers("1.1 0"), ElementsAre("Insert Node"));
    // Two elements meet at 4 0, so the pick names the duct as well.
    EXPECT_THAT(Offers("4 0 #1"), IsEmpty());
    EXPECT_THAT(Offers("#1"), IsEmpty());

    Run("window 3d");
    EXPECT_THAT(Offers("0 0 2.4"), ElementsAre("Elevate Node", "Stretch"));
    EXPECT_THAT(Offers("2 0 2.4"), ElementsAre("Elevate Node", "Move Node"));
    EXPECT_THAT(Offers("1.1 0 2.4"), ElementsAre("Insert Node"));
    EXPECT_THAT(Offers("4 0 2.4 #1"), IsEmpty());
}

TEST_F(TactoPalette, ALinePickOfAFlexibleDuctMustNameALineOfItsCurve)
{
    Run(FlexibleDuct({"0 0", "2 0", "4 0"}));
    const auto offersInsertion = [](std::int32_t line) {
        // The pick is built by hand so that only the line number varies. The point stays on the
        // duct, so a refusal must come from the number.
        const NeigData pick(Standin::FindElement(1), Elvo::NeigKind::Line, line, {1.1, 0, 2.4});
        EditingLayer::TactoPaletteContent content;
        Editing::TactoPaletteModifier(pick, {1.1, 0, 2.4}, /*wholeElement=*/false, /*skipElevation=*/true)
            .BuildItems(content);
        return std::ranges::any_of(content.items, [](const auto& item) {
            // A cast to a reference throws if the item is of another kind, so such an item fails
            // the test instead of being skipped.
            return dynamic_cast<const EditingLayer::ITactoPaletteItemAdd&>(*item).GetTooltip() ==
                   "Insert Node";
        });
    };
    EXPECT_TRUE(offersInsertion(1));
    // Lines count from 1, so 0 and -1 lie before the first one and 100000 far past the last.
    for (const std::int32_t line : {0, -1, 100'000}) EXPECT_FALSE(offersInsertion(line)) << line;
}

TEST_F(TactoPalette, TheHostGetsTheLastItemFirst)
{
    Run(Pipe({"0 0", "4 0"}) + "window 3d");
    const NeigData pick(Standin::FindElement(1), Elvo::NeigKind::Hotspot3D, 1, {0, 0, 2.4});
    EditingLayer::TactoPaletteContent content;
    Editing::TactoPaletteModifier(pick, {0, 0, 2.4}, /*wholeElement=*/false, /*skipElevation=*/true)
        .BuildItems(content);

    std::vector<std::tuple<std::string, int, int, bool, bool>> items;
    for (const auto& handed : content.items) {
        const auto& item = dynamic_cast<const EditingLayer::ITactoPaletteItemAdd&>(*handed);
        items.emplace_back(item.GetTooltip(), item.GetIconId(), item.GetCommandId(), item.IsHandedOver(),
                           item.IsLast());
    }
    // The item flagged as last stands at the front: the final field is true for Elevate Node and
    // false for Stretch, which follows it.
    EXPECT_THAT(items, ElementsAre(FieldsAre("Elevate Node", 10002, 4052, true, true),
                                   FieldsAre("Stretch", 10009, 4059, true, false)));
}

TEST_F(TactoPalette, ShowListsTheItemsAsTheHostGetsThem)
{
    Run(Pipe({"0 0", "4 0"}) + "window 3d\npick 0 0 2.4\nshow");
    // In the pattern, a blank followed by a plus matches one or more blanks, so the column widths
    // may change without breaking the test.
    EXPECT_THAT(
        TranscriptText(),
        ContainsRegex("items of the tacto palette:\n"
                      " +1  Elevate Node +icon 10002  command 4052  enabled, handed over, last of its group\n"
                      " +Elevate Node\n"
                      " +2  Stretch +icon 10009  command 4059  enabled, handed over\n"));
    // The transcript keeps growing, and the listing above stays in it. Only the text after this
    // length belongs to the second show.
    const std::size_t listed = TranscriptText().size();
    Run("action Stretch\ncancel\nshow");
    EXPECT_THAT(TranscriptText().substr(listed), Not(HasSubstr("tacto palette")));
}

TEST_F(TactoPalette, EachEditNeedsAPickOfItsOwn)
{
    Run(Pipe({"0 0", "4 0"}));
    // Each of these steps closes the palette, even a cancelled use of the item itself or an edit
    // far away at 9 9.
    for (const std::string between : {"action Stretch\ncancel", "tool PRS\nclick 9 9", "undo", "window 3d"})
        EXPECT_THAT(RunFailing("pick 0 0\n" + between + "\naction Stretch"), HasSubstr("closed")) << between;

    // The error names what the pick does offer, which at a free end is Stretch.
    EXPECT_THAT(RunFailing("pick 0 0\naction Move Node"), HasSubstr("\"Stretch\""));
    EXPECT_THAT(RunFailing("pick 7 7"), HasSubstr("no element"));
}

}  // namespace
