// Resizing the elements on the path between two picked connections.

#include "host/elements/GeneralElem.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "standin/elements/ElementIds.h"
#include "tests/editing/EditingScenario.h"
#include "tests/support/Screen.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace testing;
using Testing::At;
using Testing::Json;
using Testing::Near;

/// Shape code, width and height of a port, as the dump gives them.
using Section = std::tuple<int, double, double>;

constexpr int Rectangle = 1;
constexpr int Circle = 2;
constexpr int Oval = 3;
/// How far a side port stands off the surface of its duct.
constexpr double DuctWall = 0.001;

auto IsSection(int shape, double width, double height)
{
    return FieldsAre(shape, Near(width), Near(height));
}

// A supply duct at 2.4 that rises to 4.4, narrows at 8 and turns north at 12, with a round take-off
// from each of its two straights at (6, 0) and (12, 2), and a rectangular tee branch at (10, 0).
// Elements 1 to 13 are the main run, with its transition as element 8; 14 and 16 are the take-offs, 18
// the tee, and 15, 17 and 19 their branch ducts.
constexpr std::string_view BranchedDuct = R"(press "Start Routing"
    click 0 0
    click 4 0
    press "Vertical Rise"
    set Elevation 4.4
    press OK
    click 8 0
    set Width 0.4
    click 12 0
    click 12 4
    press "Finish Routing"
    press Circular
    set Width 0.2
    set Elevation 4.4
    press "Start Routing"
    click 6 -2
    click 6 0
    choose 3 "Duct Take-off 13"
    press OK
    click 6 -1
    press "Start Routing"
    click 14 2
    click 12 2
    choose 3 "Duct Take-off 13"
    press OK
    click 13 2
    press Rectangular
    set Width 0.3
    set Height 0.2
    press "Start Routing"
    click 10 2
    click 10 0
    choose 3 "Duct Tee 13"
    press OK
    click 10 1
)";

// A duct that falls at 2 degrees from (0, 0), with a round branch joined by a take-off at (3, 0). A
// rectangular take-off cannot stand on its sloping side, so resizing the branch to a rectangle from its end
// at (3, -2) to (6, 0) fails at element 2, the straight that carries the take-off.
constexpr std::string_view SlopingDuctWithBranch = R"(press "Start Routing"
    click 0 0
    press "Constant Slope Angle"
    set "Slope Angle" -2
    click 6 0
    press "Finish Routing"
    press "Constant Elevation"
    press Circular
    set Width 0.2
    press "Start Routing"
    click 3 -2
    click 3 0
    choose 3 "Duct Take-off 13"
    press OK
    click 3 -1
)";

// A round branch that leaves a duct along x by a take-off at (2.5, 0).
constexpr std::string_view RoundBranch = R"(press Circular
    set Width 0.2
    press "Start Routing"
    click 2.5 -2
    click 2.5 0
    choose 3 "Duct Take-off 13"
    press OK
    click 2.5 -1
)";

// A duct of 0.4 by 0.2 at 2.4 that rises at (4, 0) to 5 and runs on to (8, 0): the bends of the riser,
// elements 3 and 5, lie a quarter turn from the straights. Elements 6 and 7 are the straights on top.
constexpr std::string_view RisingDuct = R"(set Width 0.4
    set Height 0.2
    press "Start Routing"
    click 0 0
    click 4 0
    press "Vertical Rise"
    set Elevation 5
    press OK
    click 8 0
    press "Finish Routing"
    window 3d
)";

/// The script with the first `from` in it put as `to`.
std::string WithReplaced(std::string_view script, std::string_view from, std::string_view to)
{
    std::string text(script);
    return text.replace(text.find(from), from.size(), to);
}

// The same riser with a reducer from 0.4 to 0.3 right after its top bend, element 6; elements 7 and 8 are
// the straights beyond it.
const std::string RisingDuctWithReducer = R"(press "Routing Options"
    choose "Transition Rule" "Place after bend"
)" + WithReplaced(RisingDuct, "click 8 0", "set Width 0.3\n    click 8 0");

// The riser alone, which ends in its top bend at (4.4, 0, 5).
const std::string BareRiser = WithReplaced(RisingDuct, "click 8 0", "click 4.4 0");

// A duct that turns north at (4, 0), elements 1 to 5.
constexpr std::string_view DuctWithATurn = R"(press "Start Routing"
    click 0 0
    click 4 0
    click 4 3
    press "Finish Routing"
)";

/// A round branch from (x, y) that joins a duct along x by a take-off at (x, 0).
std::string RoundBranchFrom(double x, double y)
{
    const std::string at = std::to_string(x) + " ";
    return "press Circular\nset Width 0.2\npress \"Start Routing\"\nclick " + at + std::to_string(y) +
           "\nclick " + at + "0\nchoose 3 \"Duct Take-off 13\"\npress OK\nclick " + at +
           std::to_string(y / 2) + "\n";
}

class Resize : public Testing::EditingScenario {
protected:
    /// Picks the two connections and confirms the dialog once `choice` has set it.
    static std::string ResizeBetween(const std::string& from, const std::string& to,
                                     const std::string& choice)
    {
        return "menu \"Resize MEP Elements\"\nclick " + from + "\nclick " + to + "\n" + choice +
               "\npress Resize\n";
    }

    static std::string ResizeFailingBranch() { return ResizeBetween("3 -2", "6 0", RectangleOf(0.3, 0.2)); }

    static std::string RectangleOf(double width, double height)
    {
        return "press Rectangular\nset Width " + std::to_string(width) + "\nset Height " +
               std::to_string(height);
    }

    static const Json& ElementWithId(const std::vector<Json>& elements, int id)
    {
        for (const Json& element : elements)
            if (element["id"] == id) return element;
        throw std::out_of_range("no element #" + std::to_string(id));
    }

    static Section SectionOf(const Json& element, int port = 0)
    {
        const Json& row = element["ports"].at(static_cast<std::size_t>(port));
        return {row["shape"].get<int>(), row["width"].get<double>(), row["height"].get<double>()};
    }

    static Section SectionOf(int id, int port = 0) { return SectionOf(ElementWithId(Elements(), id), port); }

    static Json PartnerOf(int id, int port)
    {
        return ElementWithId(Elements(), id)["ports"][port]["partner"];
    }
};

TEST_F(Resize, OnlyTheStraightBetweenThePickedJointsChangesAndBothJointsBreakUnasked)
{
    Run(Duct({"0 0", "5 0"}) + ResizeBetween("1.95 0", "3.9 0", RectangleOf(0.4, 0.2)));

    EXPECT_THAT(SectionOf(1), IsSection(Rectangle, 0.5, 0.3));
    EXPECT_THAT(SectionOf(2), IsSection(Rectangle, 0.4, 0.2));
    EXPECT_THAT(SectionOf(3), IsSection(Rectangle, 0.5, 0.3));
    EXPECT_THAT(StraightLengths(), ElementsAre(Near(1.95), Near(1.95), Near(1.1)));
    EXPECT_EQ(FreePortCount(), 6);
    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Resize MEP Elements"));
    EXPECT_THAT(Dump()["selection"], UnorderedElementsAre(1, 2, 3));
}

TEST_F(Resize, ThePathToTheCursorLightsUpAndTheDialogShowsItFramed)
{
    const auto highlighted = [] { return Dump()["view"]["highlight"]; };
    Run(Duct({"0 0", "5 0"}) + R"(menu "Resize MEP Elements"
        click 0 0
        hover 3.9 0
        probe
        click 3.9 0
        probe
        cancel
        probe
        window 3d
        menu "Resize MEP Elements"
        click 0 0 2.4
        click 3.9 0 2.4
        probe
        cancel)",
        {[&] { EXPECT_THAT(highlighted(), ElementsAre(1, 2)); },
         [&] {
             EXPECT_THAT(highlighted(), ElementsAre(1, 2));
             // The plan box of the two straights, and a tenth of its size on each side.
             EXPECT_THAT(Dump()["view"]["zoomBox"][0].get<double>(), Near(-0.39));
             EXPECT_THAT(Dump()["view"]["zoomBox"][2].get<double>(), Near(4.29));
         },
         [&] { EXPECT_THAT(highlighted(), IsEmpty()); },
         [&] { EXPECT_THAT(Dump()["view"]["zoomElements"], ElementsAre(1, 2)); }});
    EXPECT_THAT(UndoNames(), ElementsAre("Routing"));
}

TEST_F(Resize, TheEndPickPassesOverTheSeatOfATakeOff)
{
    Run(std::string(SlopingDuctWithBranch) + R"(menu "Resize MEP Elements"
        click 3 -2
        click 3 -0.251
        probe
        cancel)",
        {[] { EXPECT_TRUE(IsInputWaiting()); }});
}

TEST_F(Resize, WithoutTheLibraryPartsOfTheDomainNothingIsChanged)
{
    Run(Duct({"0 0", "5 0"}) + "tool DRS\npart \"Plain Object\"\n" +
        ResizeBetween("0 0", "3.9 0", RectangleOf(0.4, 0.2)) + "answer Cancel");
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("library parts are missing")));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing"));
    EXPECT_THAT(SectionOf(1), IsSection(Rectangle, 0.5, 0.3));
}

TEST_F(Resize, StraightsTakeTheWidthAndHeightAsGivenWhicheverOfTheirEndsIsPickedFirst)
{
    // From the top of the riser, the picked joint is with a bend that lies a quarter turn from them.
    for (const auto& [from, to] : {std::pair{"4.4 0 5", "8 0 5"}, std::pair{"8 0 5", "4.4 0 5"}}) {
        SCOPED_TRACE(from);
        Restart();
        Run(std::string(RisingDuct) + ResizeBetween(from, to, RectangleOf(0.8, 0.3)));
        for (const int id : {6, 7}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.8, 0.3));
        EXPECT_THAT(SectionOf(5, 1), IsSection(Rectangle, 0.2, 0.4)) << "the bend is off the path";
    }
    // A path that starts with a bend of the riser takes them as the straight before it has them.
    Restart();
    Run(std::string(RisingDuct) + ResizeBetween("3.6 0 2.4", "8 0 5", RectangleOf(0.8, 0.3)));
    for (const int id : {4, 6, 7}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.8, 0.3));
    for (const int id : {3, 5}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.3, 0.8));
}

TEST_F(Resize, ARiserThatEndsInAFreeBendTakesTheWidthAndHeightAsGivenWhicheverEndIsPickedFirst)
{
    for (const auto& [from, to] : {std::pair{"4.4 0 5", "0 0 2.4"}, std::pair{"0 0 2.4", "4.4 0 5"}}) {
        SCOPED_TRACE(from);
        Restart();
        Run(BareRiser + ResizeBetween(from, to, RectangleOf(0.8, 0.3)));
        for (const int id : {1, 2, 4}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.8, 0.3));
        for (const int id : {3, 5}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.3, 0.8));
    }
}

TEST_F(Resize, ARiserWithATerminalOnItsTopBendTakesTheWidthAndHeightAsGivenWhicheverEndIsPickedFirst)
{
    // The terminal, element 6, lies in the axes of the bend beneath it. Picked from the terminal, the bend
    // that grows away from it asks about their joint.
    const std::string riser = BareRiser + "tool \"Duct Terminal\"\nclick 4.4 0 5\n";
    for (const auto& [from, to, answer] :
         {std::tuple{"4.4 0 5", "0 0 2.4", "answer Continue"}, std::tuple{"0 0 2.4", "4.4 0 5", ""}}) {
        SCOPED_TRACE(from);
        Restart();
        Run(riser + ResizeBetween(from, to, RectangleOf(0.8, 0.3)) + answer);
        for (const int id : {1, 2, 4}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.8, 0.3));
        for (const int id : {3, 5, 6}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.3, 0.8));
    }
}

TEST_F(Resize, AReducerAtTheTopOfARiserBecomesAStraightInLineWithThoseBeyondItWhicheverEndIsPickedFirst)
{
    for (const auto& [from, to] : {std::pair{"4.4 0 5", "8 0 5"}, std::pair{"8 0 5", "4.4 0 5"}}) {
        SCOPED_TRACE(from);
        Restart();
        Run(RisingDuctWithReducer + ResizeBetween(from, to, RectangleOf(0.8, 0.3)));
        EXPECT_THAT(Tools(), Not(Contains("DTF")));
        for (const int id : {7, 8, 9}) EXPECT_THAT(SectionOf(id), IsSection(Rectangle, 0.8, 0.3));
        EXPECT_EQ(ElementWithId(Elements(), 9)["ports"][0]["widthDirection"],
                  ElementWithId(Elements(), 7)["ports"][0]["widthDirection"]);
    }
}

TEST_F(Resize, ATerminalAtAPickedConnectionIsResizedWithThePath)
{
    Run(Duct({"0 0", "3 0"}) + "tool \"Duct Terminal\"\nclick 3 0\n" +
        ResizeBetween("0 0", "3 0", "press Circular\nset Width 0.4"));

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DFT"));
    for (const int id : {1, 2, 3}) EXPECT_THAT(SectionOf(id), IsSection(Circle, 0.4, 0.4));
    EXPECT_EQ(PartnerOf(3, 0), Json::array({2, 1}));
}

struct ShapeCase {
    std::string name;
    std::string choice;
    Section straight;  // as the straights of the main run take it; the turned bends take it crosswise
};

class ResizeToEachShape : public Resize, public WithParamInterface<ShapeCase> {};

TEST_P(ResizeToEachShape, ABranchedPathStaysSoundAndItsBranchesKeepTheirSize)
{
    const auto& [name, choice, straight] = GetParam();
    const auto [shape, width, height] = straight;
    Run(std::string(BranchedDuct) + ResizeBetween("0 0", "12 4", choice));

    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(Tools(), Not(Contains("DTF"))) << "the transition has become a straight";
    for (const int id : {1, 2, 4, 6, 7, 9, 10, 12, 13})
        EXPECT_THAT(SectionOf(id), IsSection(shape, width, height));
    // The two bends of the riser lie a quarter turn from the run, and the bend at (12, 0) does not.
    for (const int id : {3, 5}) EXPECT_THAT(SectionOf(id, 1), IsSection(shape, height, width));
    EXPECT_THAT(SectionOf(11), IsSection(shape, width, height));

    for (const int id : {14, 15, 16, 17}) EXPECT_THAT(SectionOf(id), IsSection(Circle, 0.2, 0.2));
    EXPECT_THAT(SectionOf(18, 2), IsSection(Rectangle, 0.3, 0.2));
    EXPECT_THAT(SectionOf(19), IsSection(Rectangle, 0.3, 0.2));
    EXPECT_EQ(FreePortCount(), 5) << "only the ends of the run and of its branches are free";

    // The take-offs stand on the new surface.
    const std::vector<Json> elements = Elements();
    EXPECT_THAT(PortPosition(ElementWithId(elements, 14), 1), At(6, -(width / 2 + DuctWall), 4.4));
    EXPECT_THAT(PortPosition(ElementWithId(elements, 16), 1), At(12 + width / 2 + DuctWall, 2, 4.4));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ResizeToEachShape,
    Values(ShapeCase{"SmallerCircle", "press Circular\nset Width 0.4", {Circle, 0.4, 0.4}},
           ShapeCase{"LargerRectangle",
                     "press Rectangular\nset Width 0.6\nset Height 0.25",
                     {Rectangle, 0.6, 0.25}},
           ShapeCase{"SmallerOval", "press Oval\nset Width 0.4\nset Height 0.2", {Oval, 0.4, 0.2}}),
    [](const TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST_F(Resize, EveryRefusalLeavesTheModelAndTheUndoListAsTheyWere)
{
    const std::string dialog = "menu \"Resize MEP Elements\"\nclick 3 -2\nclick 6 0\n";
    Run(std::string(SlopingDuctWithBranch));
    for (const std::string& script : std::vector<std::string>{
             "menu \"Resize MEP Elements\"\ncancel",
             "menu \"Resize MEP Elements\"\nclick 3 -2\ncancel",
             "menu \"Resize MEP Elements\"\nclick 3 -2\nclick 3 -2",
             dialog + "set Width 0.4\ncancel",
             ResizeFailingBranch() + "answer No",
             ResizeFailingBranch() + "answer Yes\nanswer Cancel",
             ResizeFailingBranch() + "answer Yes\nanswer Continue\nanswer Cancel",
         })
        RunWithoutChange(script);
}

TEST_F(Resize, TheCommandChosenAgainWhileItsPicksWaitLetsTheFirstResizeGoOn)
{
    const std::string command = "menu \"Resize MEP Elements\"\n";
    Run(std::string(DuctWithATurn) + command + command + "click 0 0\n" + command + "click 4 3\n" +
        RectangleOf(0.6, 0.4) + "\npress Resize");

    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Resize MEP Elements"));
    EXPECT_THAT(SectionOf(5), IsSection(Rectangle, 0.6, 0.4));
    EXPECT_FALSE(IsInputWaiting());
}

TEST_F(Resize, AJointWithAnElementOnALockedLayerEndsThePicksWithoutTheDialog)
{
    Run(Duct({"0 0", "5 0"}) + "layer add Kept\nselect #3\nchange layer Kept\nlayer lock Kept\nselect none");
    RunWithoutChange("menu \"Resize MEP Elements\"\nclick 1.95 0\nclick 3.9 0");
    EXPECT_FALSE(IsInputWaiting());
    EXPECT_THAT(TranscriptText(), Not(HasSubstr("dialog: Resize MEP Elements")));
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(Resize, AfterYesTheRefusingElementKeepsItsSizeAndIsCutOffFromTheResizedOnes)
{
    Run(std::string(SlopingDuctWithBranch) + ResizeFailingBranch() +
        "answer Yes\nanswer Continue\nanswer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("could not be resized"), HasSubstr("will be broken"),
                                          HasSubstr("will be broken"), "MEP topology check success!"));
    EXPECT_THAT(SectionOf(2), IsSection(Rectangle, 0.5, 0.3));
    EXPECT_THAT(SectionOf(2, 2), IsSection(Circle, 0.2, 0.2));
    EXPECT_EQ(PartnerOf(5, 1), Json::array({2, 2})) << "the take-off still stands on its straight";
    EXPECT_EQ(PartnerOf(2, 1), Json()) << "the straight beyond it took the new size";
    EXPECT_EQ(PartnerOf(5, 0), Json()) << "and so did the branch";
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Routing", "Resize MEP Elements"));
}

TEST_F(Resize, ATakeOffThatTakesTheSizeDoesNotHideThatItsStraightRefused)
{
    // The straight is locked while the dialog waits, so that the resize finds it refusing.
    RunUnchecked(Duct({"0 0", "5 0"}) + std::string(RoundBranch) + R"(menu "Resize MEP Elements"
        click 2.5 -2
        click 5 0
        probe
        press Resize
        answer No)",
                 {[] { Standin::FindElement(2)->SetLockId(Elvo::GeneralElem::LockedByUser); }});
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("could not be resized")));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Routing"));
}

TEST_F(Resize, AfterYesAStraightWhoseTakeOffCouldNotFollowIsAsItWas)
{
    Run(Duct({"0 0", "5 0"}) + std::string(RoundBranch));
    const int takeOffId = Elements("DTOJ").at(0)["id"];
    const std::vector<Json> before = Elements();

    // While the dialog waits, the take-off's seat is spoilt, so that the take-off no longer fits any port.
    RunUnchecked(ResizeBetween("1.95 0", "3.9 0", RectangleOf(0.4, 0.2)).insert(0, "probe\n") + "answer Yes",
                 {[&] {
                     const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(Standin::FindElement(takeOffId));
                     ObjectModel::MEPObjectOfSymbol(symbol)->GetPort(1)->SetWidthValue(0.3);
                 }});
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("could not be resized")));
    EXPECT_THAT(SectionOf(2), IsSection(Rectangle, 0.5, 0.3));
    EXPECT_EQ(PartnerOf(2, 2), Json::array({takeOffId, 1})) << "the side port and its take-off are back";
    EXPECT_EQ(Elements().size(), before.size());
}

TEST_F(Resize, ACircleKeepsATakeOffOnTopOnTheSurface)
{
    Run(Duct({"0 0", "5 0"}) + R"(press Circular
        set Width 0.2
        window 3d
        press "Start Routing"
        click 2 -2 2.4
        click 2 0 2.4
        choose 3 "Duct Take-off 13"
        press OK
        click 2 0 3
        window plan
    )" + ResizeBetween("1.95 0", "3.9 0", "press Circular\nset Width 0.4") +
        "answer Continue");

    // The take-off sat on the top of the 0.5 by 0.3 duct, 0.15 above its axis; a circle of 0.4 lifts it.
    const std::vector<Json> elements = Elements();
    EXPECT_THAT(PortPosition(ElementWithId(elements, 2), 2), At(2, 0, 2.4 + 0.2 + DuctWall));
    EXPECT_THAT(PortPosition(ElementWithId(elements, 4), 1), At(2, 0, 2.4 + 0.2 + DuctWall));
}

TEST_F(Resize, ATakeOffThatABendGrowsPastStaysWhereItsStraightsSurfaceWasAndItsBranchFollowsIt)
{
    // The bend at (4, 0) takes 1.2 of the straight before it, as far as (2.8, 0), past the take-off at
    // (3.2, 0), which the wider duct first moved 0.35 out along its branch.
    Run(Duct({"0 0", "4 0", "4 3"}) + R"(press Circular
        set Width 0.2
        press "Start Routing"
        click 3.2 -2
        click 3.2 0
        choose 3 "Duct Take-off 13"
        press OK
        click 3.2 -1
    )" + ResizeBetween("0 0", "4 3", RectangleOf(1.2, 0.3)) +
        "check");

    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!")) << "no question";
    EXPECT_EQ(PartnerOf(6, 1), Json()) << "the take-off is off the straight";
    EXPECT_EQ(PartnerOf(6, 0), Json::array({7, 1}));
    const std::vector<Json> elements = Elements();
    EXPECT_THAT(PortPosition(ElementWithId(elements, 7), 1), At(3.2, -0.6 - DuctWall - 0.1, 2.4));
    EXPECT_THAT(PortPosition(ElementWithId(elements, 6), 0), At(3.2, -0.6 - DuctWall - 0.1, 2.4));
}

TEST_F(Resize, ATakeOffThatABendGrowsPastGoesOnceTheUserAgreesToPartItFromItsBranch)
{
    // At 2.4 the bend takes the straight back to (1.6, 0), past the take-off at (3.2, 0), which the wider
    // duct moves 0.95 out along its branch, beyond the branch's far end at (3.2, -1).
    const std::string resize = ResizeBetween("0 0", "4 3", RectangleOf(2.4, 0.3));
    Run(std::string(DuctWithATurn) + RoundBranchFrom(3.2, -1));
    const Json branch = ElementWithId(Elements(), 7);
    RunWithoutChange(resize + "answer Cancel");
    Run(resize + "answer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("will be broken"), HasSubstr("will be broken"),
                                          "MEP topology check success!"));
    EXPECT_THAT(Elements("DTOJ"), IsEmpty()) << "nothing hangs on the take-off";
    EXPECT_EQ(PartnerOf(7, 1), Json());
    EXPECT_EQ(ElementWithId(Elements(), 7)["ports"][1]["position"], branch["ports"][1]["position"]);
}

struct LockedBranchCase {
    std::string name;
    std::string model;
    int branch;  // joined to the path by its port 1
    std::string end;
    double width;
    double height;
};

class ResizeNextToALockedBranch : public Resize, public WithParamInterface<LockedBranchCase> {};

TEST_P(ResizeNextToALockedBranch, TheBranchKeepsItsLengthAndItsJointIsPartedOnceTheUserAgrees)
{
    const auto& [name, model, id, end, width, height] = GetParam();
    const std::string resize = ResizeBetween("0 0", end, RectangleOf(width, height));
    Run(model + "select #" + std::to_string(id) + "\nlock\nselect none");
    const Json branch = ElementWithId(Elements(), id);
    RunWithoutChange(resize + "answer Cancel");
    Run(resize + "answer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("will be broken"), HasSubstr("will be broken"),
                                          "MEP topology check success!"));
    EXPECT_EQ(PartnerOf(id, 1), Json());
    const Json after = ElementWithId(Elements(), id);
    for (const int port : {0, 1})
        EXPECT_EQ(after["ports"][port]["position"], branch["ports"][port]["position"]) << "port " << port;
}

// The bend at (4, 0) takes 1.2 of the straight before it, as far as (2.8, 0): past a take-off at (3.2, 0),
// not one at (1, 0). The wider duct moves both 0.35 out along their branches, and the tee's branch port
// 0.1 into its branch.
INSTANTIATE_TEST_SUITE_P(
    Branches, ResizeNextToALockedBranch,
    Values(LockedBranchCase{"OfATakeOffThatStays", std::string(DuctWithATurn) + RoundBranchFrom(1, -2), 7,
                            "4 3", 1.2, 0.3},
           LockedBranchCase{"OfATakeOffThatABendGrowsPast",
                            std::string(DuctWithATurn) + RoundBranchFrom(3.2, -2), 7, "4 3", 1.2, 0.3},
           LockedBranchCase{"OfATee", std::string(BranchedDuct), 19, "12 4", 0.6, 0.25}),
    [](const TestParamInfo<LockedBranchCase>& info) { return info.param.name; });

struct FixedTakeOffCase {
    std::string name;
    std::string fix;  // run on the selected take-off
};

class ResizeUnderAFixedTakeOff : public Resize, public WithParamInterface<FixedTakeOffCase> {};

TEST_P(ResizeUnderAFixedTakeOff, TheStraightThatCarriesItKeepsItsSizeAndTheTakeOffStaysPut)
{
    // The take-off at (1, 0), element 6, on the first straight. A wider duct would move it out.
    Run(std::string(DuctWithATurn) + RoundBranchFrom(1, -2) + "select #6\n" + GetParam().fix +
        "\nselect none");
    const Json takeOff = ElementWithId(Elements(), 6);
    const std::string resize = ResizeBetween("0 0", "4 3", RectangleOf(0.8, 0.4));
    RunWithoutChange(resize + "answer No");
    Run(resize + "answer Yes\nanswer Continue\ncheck");

    EXPECT_THAT(AlertTexts(),
                ElementsAre(HasSubstr("could not be resized"), HasSubstr("could not be resized"),
                            HasSubstr("will be broken"), "MEP topology check success!"));
    EXPECT_EQ(ElementWithId(Elements(), 6)["ports"], takeOff["ports"]);
    EXPECT_THAT(SectionOf(1), IsSection(Rectangle, 0.5, 0.3));
    EXPECT_THAT(SectionOf(2), IsSection(Rectangle, 0.8, 0.4));
}

INSTANTIATE_TEST_SUITE_P(TakeOffs, ResizeUnderAFixedTakeOff,
                         Values(FixedTakeOffCase{"Locked", "lock"}, FixedTakeOffCase{"Grouped", "group"},
                                FixedTakeOffCase{"OnAProtectedLayer",
                                                 "layer add Fixed\nchange layer Fixed\nlayer protect Fixed"}),
                         [](const TestParamInfo<FixedTakeOffCase>& info) { return info.param.name; });

TEST_F(Resize, AStraightUnderALockedTakeOffKeepsItsSectionEvenWhereTheTakeOffNeedNotMove)
{
    // Only the height changes, so the side port on the duct's side stays where it is.
    Run(std::string(DuctWithATurn) + RoundBranchFrom(1, -2) + "select #6\nlock\nselect none\n" +
        ResizeBetween("0 0", "4 3", RectangleOf(0.5, 0.6)) + "answer Yes\nanswer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("could not be resized"), HasSubstr("will be broken"),
                                          "MEP topology check success!"));
    EXPECT_THAT(SectionOf(1), IsSection(Rectangle, 0.5, 0.3));
    EXPECT_THAT(SectionOf(2), IsSection(Rectangle, 0.5, 0.6));
}

TEST_F(Resize, AStraightSqueezedOutBetweenBendsLeavesThemApartWhenTheyDoNotFit)
{
    // A bend's legs are as long as the duct is wide. The first bend grows by 0.1 into the straight of 0.1
    // between the two, and the second is beyond the picked joint and keeps its size.
    Run(Duct({"0 0", "4 0", "4 1.1", "0 1.1"}) + ResizeBetween("0 0", "4 0.6", RectangleOf(0.6, 0.25)));

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DBF", "DBF", "DRS", "DRS"));
    EXPECT_EQ(PartnerOf(3, 1), Json());
    EXPECT_EQ(PartnerOf(5, 0), Json());
    EXPECT_THAT(SectionOf(3), IsSection(Rectangle, 0.6, 0.25));
    EXPECT_THAT(SectionOf(5), IsSection(Rectangle, 0.5, 0.3));
}

TEST_F(Resize, ABendThatGrowsPastTheWholeStraightBeforeItLeavesTheStraightAndItsTakeOffInPlace)
{
    // The path comes in by a take-off, element 7, on the straight from 3.9 to 5.5 before the bend. At 2.5
    // wide the bend reaches back to 3.5, behind the straight's start: laid from there, the straight would be
    // turned round, carrying the take-off away from its branch.
    Run(Duct({"0 0", "6 0", "6 4"}) + R"(set Width 0.3
        set Height 0.2
        press "Start Routing"
        click 4 2
        click 4 0
        choose 3 "Duct Take-off 13"
        press OK
        click 4 1
    )" + ResizeBetween("4 2", "6 4", RectangleOf(2.5, 0.3)) +
        "answer Continue\nanswer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("will be broken"), HasSubstr("will be broken"),
                                          "MEP topology check success!"));
    const std::vector<Json> elements = Elements();
    EXPECT_THAT(PortPosition(ElementWithId(elements, 3), 0), At(3.9, 0, 2.4));
    EXPECT_THAT(PortPosition(ElementWithId(elements, 3), 1), At(5.5, 0, 2.4));
    EXPECT_EQ(PartnerOf(3, 1), Json());
    EXPECT_EQ(PartnerOf(7, 0), Json::array({8, 1}));
    EXPECT_THAT(PortPosition(ElementWithId(elements, 7), 0), At(4, 1.351, 2.4));
}

TEST_F(Resize, StraightsLeftInPlaceBeforeABendThatGrewPastThemKeepUpWithTheirResizedNeighbours)
{
    // An in-line device at 4.5 leaves two straights, elements 8 and 4, from 4.65 to 7.5 before the bend.
    // At 3.5 wide the bend reaches back to 4.5, so they stay where they are, still joined to the device.
    Run(Duct({"0 0", "8 0", "8 4"}) + "tool DIL\nclick 4.5 0\n" +
        ResizeBetween("0 0", "8 4", RectangleOf(3.5, 0.1)) + "answer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("will be broken"), "MEP topology check success!"));
    EXPECT_EQ(PartnerOf(8, 0), Json::array({9, 1}));
    EXPECT_THAT(PortPosition(ElementWithId(Elements(), 4), 1), At(7.5, 0, 2.4));
}

TEST_F(Resize, BendsThatGrowToMeetWithinTheToleranceTakeTheStraightBetweenThemAway)
{
    // At 2.000004 wide the two bends reach 4 micrometres past each other over the 2.8 m straight between
    // them.
    Run(Duct({"0 0", "4 0", "4 4", "8 4"}) + ResizeBetween("0 0", "8 4", RectangleOf(2.000004, 0.2)) +
        "check");

    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!"));
    EXPECT_EQ(Elements().size(), 6);
    EXPECT_EQ(FreePortCount(), 2);
}

// A rise of 1.0 taken by two bends, elements 3 and 4, joined directly, routed on another layer and system
// than those the tool of a new straight would give it.
constexpr std::string_view RiserOfTwoBends = R"(choose "MEP System:" Return
    choose "Default Layer" General
    press "Start Routing"
    click 0 0
    click 4 0
    press "Vertical Rise"
    set Elevation 3.4
    press OK
    click 8 0
    press "Finish Routing"
    choose "MEP System:" Supply
    choose "Default Layer" "Building Services"
)";

TEST_F(Resize, BendsThatShrinkApartAreJoinedByANewStraightOfTheirSystemAndLayer)
{
    // Round bends of 0.3 leave 0.4 between them.
    Run(std::string(RiserOfTwoBends) + ResizeBetween("0 0", "8 0", "press Circular\nset Width 0.3") +
        "check");

    EXPECT_THAT(AlertTexts(), ElementsAre("MEP topology check success!")) << "no question";
    EXPECT_EQ(PartnerOf(3, 1), Json::array({7, 1}));
    EXPECT_EQ(PartnerOf(4, 0), Json::array({7, 0}));
    const Json straight = ElementWithId(Elements(), 7);
    EXPECT_EQ(straight["tool"], "DRS");
    EXPECT_THAT(SectionOf(straight), IsSection(Circle, 0.3, 0.3));
    EXPECT_THAT(straight["parameters"]["MEP_StraightLength"].get<double>(), Near(0.4));
    EXPECT_EQ(straight["layer"], ElementWithId(Elements(), 3)["layer"]);
    EXPECT_EQ(straight["ports"][0]["system"], ElementWithId(Elements(), 3)["ports"][1]["system"]);
}

TEST_F(Resize, BendsThatGrowIntoEachOtherArePartedOnceTheUserAgrees)
{
    Run(std::string(RiserOfTwoBends) + ResizeBetween("0 0", "8 0", "press Circular\nset Width 0.6") +
        "answer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("will be broken"), "MEP topology check success!"));
    EXPECT_EQ(PartnerOf(3, 1), Json());
    EXPECT_EQ(PartnerOf(4, 0), Json());
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DBF", "DBF", "DRS", "DRS"));
}

// A duct that turns back on itself at (40, 0), so sharply that its bend lies 13 m short of the corner, and
// widens from 0.5 to 0.8 by a transition, element 30, right after the bend. Elements 31 to 44 are the
// straights beyond it. A bend's radius follows the width, so a wider bend moves metres along both legs.
constexpr std::string_view HairpinWithTransition = R"(press "Start Routing"
    click 0 0
    click 40 0
    click 0 3
    press "Finish Routing"
    select #16 #17 #18 #19 #20 #21 #22 #23 #24 #25 #26 #27 #28 #29
    delete
    tool DTF
    default angle 175.71
    default width 0.8 1
    click 26.685 0.999
    set Width 0.8
    press "Start Routing"
    click 26.386 1.021
    click 0 3
    press "Finish Routing"
)";

TEST_F(Resize, ABendThatMovesPastTheStraightsBeyondItsTransitionIsPartedFromThemOnceTheUserAgrees)
{
    // At 0.7 the bend moves 5.3 m towards the straights beyond the transition, further than one of them is
    // long. The straight that takes the transition's place is set on the bend, far from its old partner.
    const std::string resize = ResizeBetween("0 0", "0 3", RectangleOf(0.7, 0.3));
    Run(std::string(HairpinWithTransition));
    RunWithoutChange(resize + "answer Cancel");
    Run(resize + "answer Continue\ncheck");

    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("will be broken"), HasSubstr("will be broken"),
                                          "MEP topology check success!"));
    EXPECT_THAT(Tools(), Not(Contains("DTF")));
    EXPECT_EQ(PartnerOf(45, 1), Json());
    EXPECT_EQ(PartnerOf(31, 0), Json());
    EXPECT_THAT(SectionOf(31), IsSection(Rectangle, 0.7, 0.3));
}

// A straight of no length in a transition's place starts and ends at its joints, which is no fold to part.
TEST_F(Resize, ATransitionOfNoLengthInARunBecomesAStraightJoinedOnBothSides)
{
    Run(Duct({"0 0", "4 0"}) + "tool DTF\ndefault MEP_StraightLength 0\ndefault width 0.8 1\nclick 4 0\n" +
        "set Width 0.8\n" + Duct({"4 0", "8 0"}) + ResizeBetween("0 0", "8 0", RectangleOf(0.6, 0.3)));

    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(Tools(), Not(Contains("DTF")));
    EXPECT_EQ(PartnerOf(8, 0), Json::array({3, 1}));
    EXPECT_EQ(PartnerOf(8, 1), Json::array({5, 0}));
}

TEST_F(Resize, ALoneConcentricTransitionBecomesAStraightInItsPlace)
{
    Run("tool DTF\nclick 2 0\n" + ResizeBetween("2 0", "2.3 0", RectangleOf(0.4, 0.2)));

    EXPECT_THAT(Tools(), ElementsAre("DRS"));
    const Json straight = Elements().front();
    EXPECT_THAT(PortPosition(straight, 0), At(2, 0, 2.4));
    EXPECT_THAT(PortPosition(straight, 1), At(2.3, 0, 2.4));
    EXPECT_THAT(SectionOf(straight), IsSection(Rectangle, 0.4, 0.2));
    EXPECT_THAT(UndoNames(), ElementsAre("Create Duct Transition", "Resize MEP Elements"));
}

TEST_F(Resize, ATransitionJoinedOnlyAtItsFarEndBecomesAStraightInItsPlace)
{
    Run("tool DTF\nclick 0 0\nset Width 0.3\nset Height 0.2\n" + Duct({"0.3 0", "3 0"}) +
        ResizeBetween("0 0", "3 0", RectangleOf(0.4, 0.25)));

    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DRS"));
    const Json straight = ElementWithId(Elements(), 4);
    EXPECT_THAT(PortPosition(straight, 0), At(0, 0, 2.4));
    EXPECT_THAT(PortPosition(straight, 1), At(0.3, 0, 2.4));
    EXPECT_EQ(PartnerOf(4, 1), Json::array({2, 0}));
    // The run beyond it keeps its length, rather than stretching to a straight placed off its seat.
    EXPECT_THAT(PortPosition(ElementWithId(Elements(), 2), 0), At(0.3, 0, 2.4));
    EXPECT_THAT(PortPosition(ElementWithId(Elements(), 3), 1), At(3, 0, 2.4));
    EXPECT_THAT(SectionOf(2), IsSection(Rectangle, 0.4, 0.25));
}

TEST_F(Resize, TheDialogOffersTheShapesOfThePathsDomainAndStartsFromTheLastChoice)
{
    using Testing::Screen::DisabledItems;
    using Testing::Screen::Item;

    Run(Duct({"0 0", "3 0"}) + Pipe({"0 2", "3 2"}) +
            ResizeBetween("0 0", "3 0", "press Oval\nset Width 0.6") +
            R"(menu "Resize MEP Elements"
               click 0 2
               click 3 2
               probe
               set Width 0.1143
               press Resize
               menu "Resize MEP Elements"
               click 0 0
               click 3 0
               probe
               cancel)",
        {[] {
             EXPECT_TRUE(Item("Circular").checked) << "a pipe is round";
             EXPECT_THAT(DisabledItems(), ElementsAre(4, 6, 9, 11));
         },
         [] {
             EXPECT_TRUE(Item("Circular").checked);
             EXPECT_THAT(Item("Width").value, Near(0.1143));
         }});

    EXPECT_THAT(SectionOf(1), IsSection(Oval, 0.6, 0.5));
    EXPECT_THAT(SectionOf(3), IsSection(Circle, 0.1143, 0.1143));
    EXPECT_THAT(UndoNames(), ElementsAre("Routing", "Routing", "Resize MEP Elements", "Resize MEP Elements"));
}

}  // namespace
