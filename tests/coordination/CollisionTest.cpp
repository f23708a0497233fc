/*
 * Builds small models from script lines, runs collision detection on them, and checks the marked
 * pairs, the alerts, the report and the undo steps. Elements are numbered as they are created, so
 * with the duct routed first its straights are #1 to #3 and the next element is #4; the expected
 * pairs rest on that. Detect reads back the mark-ups of the whole project, so a test that repeats
 * a run either undoes the earlier one or expects its entries again. In the stop tests, a requested
 * press of Stop must not outlive the next piece of work.
 */
#include "host/HostApi.h"
#include "host/elements/IAttributeSet.h"
#include "host/elements/Symb.h"
#include "host/services/FunctionTable.h"
#include "standin/coordination/MarkUps.h"
#include "standin/database/Journal.h"
#include "standin/elements/ElementIds.h"
#include "standin/interaction/HostFunctions.h"
#include "tests/support/Scenario.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>
#include <utility>

namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Collisions : public Testing::Scenario {
protected:
    using Pairs = std::vector<std::vector<int>>;

    /// Insulated straights #1 to #3 along x at 2.4, with joints at 1.95 and 3.9.
    void RouteDuct()
    {
        // The straights span 0 to 1.95, 1.95 to 3.9 and 3.9 to 5, so the x of a building element
        // decides which one it meets: 1 gives #1, 2.6 gives #2.
        Run(R"(press "Start Routing"
               click 0 0
               click 5 0
               press "Finish Routing")");
    }

    /// The element pairs of all mark-up entries, after a run.
    Pairs Detect()
    {
        Run(R"(menu "Detect Collisions")");
        return MarkedPairs();
    }

    /// How the report names an element.
    static std::string GuidOf(int id)
    {
        // The dump needs a name of its own: the loop walks a reference into it, and a temporary
        // would be gone before the first step.
        const Testing::Json dump = Dump();
        for (const auto& element : dump["elements"])
            if (element["id"] == id) return element["guid"];
        // An unknown number gives a readable text rather than an exception, so a failed comparison
        // shows which element was missing.
        return "no element #" + std::to_string(id);
    }

    // A pair has the routed straight first and what it hit second: {2, 4} is straight #2 and wall
    // #4, while {3, 1} is straight #3 and wall #1 where the walls were drawn first. Nothing is
    // sorted here, so comparisons also check the order of the entries.
    static Pairs MarkedPairs()
    {
        Pairs pairs;
        const Testing::Json dump = Dump();
        for (const auto& entry : dump["markups"]) pairs.push_back(entry["elements"]);
        return pairs;
    }
};

TEST_F(Collisions, ADuctThroughAWallBecomesOneEntryThatUndoRemoves)
{
    RouteDuct();
    Run("wall 2.6 -2 2.6 2  0.2  0 3");
    EXPECT_EQ(Detect(), (Pairs{{2, 4}}));
    EXPECT_EQ(Dump()["markups"][0]["name"], "Clash 1");
    EXPECT_THAT(AlertTexts(), ElementsAre("1 Collision(s) found and 1 new Mark-Up entri(es) created"));
    EXPECT_THAT(ReportLines(), ElementsAre("Collision Detection started.", "Collision Detection finished."));
    EXPECT_THAT(TranscriptText(), HasSubstr("the mark-up tools are shown"));
    EXPECT_EQ(UndoNames().back(), "Undo Collision Detection");

    Run("picture plan.svg");
    EXPECT_THAT(ReadFile("plan.svg"), HasSubstr("Clash 1"));
    // The whole run is one undo step, so a single undo takes its entry away.
    Run("undo");
    EXPECT_THAT(MarkedPairs(), IsEmpty());
}

// Two runs over an unchanged model give two entries for the same pair, as an earlier entry does
// not keep a pair from being marked again. Both must carry the same style index, so the second run
// has to reuse the style of the first.
TEST_F(Collisions, EveryRunMarksItsClashesInTheOneCollisionStyle)
{
    RouteDuct();
    Run("wall 2.6 -2 2.6 2  0.2  0 3");
    Detect();
    Detect();
    const std::vector<Standin::MarkUp> markUps = Standin::GetMarkUps();
    ASSERT_EQ(markUps.size(), 2u);
    EXPECT_EQ(markUps[1].style, markUps[0].style);

    std::int16_t index = 0;
    const Atrix::IAttributeSet& attributes = Atrix::GetCurrentAttributeSet();
    ASSERT_EQ(attributes.Search(BexelAttr::idMarkupStyle, "MEP Collision", index), NoError);
    EXPECT_EQ(index, markUps[0].style);
    const auto style =
        Ledra::DynamicCast<BexelAttr::MarkupStyle>(attributes.Get(BexelAttr::idMarkupStyle, index));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetPaintedPen(), 60);
    EXPECT_EQ(style->GetOwnedPen(), 59);

    // The pair has one mark in the picture, named after both entries.
    Run("picture plan.svg");
    EXPECT_THAT(ReadFile("plan.svg"), HasSubstr(">Clash 1, Clash 2<"));
}

// In the two rows that coordinate, the column at x = 1 meets just #1: with #2 and #3 named it is
// left out, and selecting #1 brings the clash back.
TEST_F(Collisions, OnlyRealBodiesOfConstructionElementsClash)
{
    // The beam at x = 1.95 sits on a joint and so meets both #1 and #2. The slabs bracket the top
    // of the insulation: an underside at 2.58 is free, one at 2.57 clashes. The window gap runs
    // from y = -2 + 1.6 = -0.4 to 0.4 and from 2.1 to 2.7 in height, which lets the duct at 2.4
    // through. The door is as wide and as high at the top but is not marked empty, and it clashes.
    const struct {
        const char* building;
        std::size_t clashes;
    } rows[] = {
        {"zone -1 -1 6 1  0 3", 0},
        {"lamp 1 0 0.6 0.6  2 3", 0},
        {"object 0.5 0 2 \"Clearance Zone\"", 0},
        {"object 0.5 0 2 \"Plain Object\"", 1},
        {"column 1 0 0.3 0.3  0 3", 1},
        {"beam 1.95 -2 1.95 2  0.3  2.5 3", 2},
        {"slab 0 -1 1 1  2.58 2.8", 0},  // rests on the insulation
        {"slab 0 -1 1 1  2.57 2.8", 1},
        {"wall 4.7 1 6 -0.3  0.2  0 3", 0},  // passes the end, though their boxes overlap
        {"wall 1 -2 1 2  0.2  0 3\n opening window #4 1.6 0.8  2.1 2.7 empty", 0},
        {"wall 1 -2 1 2  0.2  0 3\n opening door #4 1.6 0.8  0 2.7", 1},
        {"curtain-wall 1 -2 1 2  0.1  0 3  2", 1},
        {"column 1 0 0.3 0.3  0 3\n coordinate #2 #3", 0},
        {"column 1 0 0.3 0.3  0 3\n coordinate #2\n select #1", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.building);
        // Numbering starts again with each new project, so #4 in the opening rows is the wall just
        // added.
        Run("new");
        RouteDuct();
        Run(row.building);
        const std::size_t steps = UndoNames().size();
        EXPECT_EQ(Detect().size(), row.clashes);
        // A run that marks something adds one undo step however many entries it makes, and a run
        // that marks nothing adds none; the comparison counts as 1 or 0.
        EXPECT_EQ(UndoNames().size(), steps + (row.clashes > 0));
    }
    EXPECT_THAT(TranscriptText(), Not(HasSubstr("notice:")));
}

// Either duct could find the other, yet the pair is expected once. The second run is 1.8 long,
// short of the 1.95 at which the first one got a joint, so it is the single straight #4, and it
// crosses #1 at x = 1.
TEST_F(Collisions, CrossingDuctsClashOnceAndKeepTheirInsulation)
{
    RouteDuct();
    Run(R"(press "Start Routing"
           click 1 -0.9
           click 1 0.9
           press "Finish Routing")");
    const Testing::Json before = Dump()["elements"];
    EXPECT_EQ(Detect(), (Pairs{{4, 1}}));
    EXPECT_EQ(Dump()["elements"], before);

    // The undo comes first because Detect would still return the old entry. After that, hiding the
    // layer of #4 is what keeps the list empty.
    Run("undo\n layer add Hidden\n select #4\n change layer Hidden\n layer hide Hidden");
    EXPECT_THAT(Detect(), IsEmpty());
}

// The second run lies beside #1 with 0.54 between the axes. Insulation does count against a
// building element, as the slab at 2.57 shows, but not against other insulation.
TEST_F(Collisions, InsulationThatMeetsOnlyInsulationIsNoClash)
{
    RouteDuct();
    Run(R"(press "Start Routing"
           click 0 0.54
           click 1.5 0.54
           press "Finish Routing")");
    EXPECT_THAT(Detect(), IsEmpty());
}

TEST_F(Collisions, ACurtainWallIsNamedWholeUnlessASolidOperationSettlesIt)
{
    RouteDuct();
    Run("curtain-wall 1 -2 1 2  0.1  0 3  2");
    // The pair names the curtain wall itself, #4, and names it once, not one entry for each part
    // that the duct passes.
    EXPECT_EQ(Detect(), (Pairs{{1, 4}}));
    Run("undo");
    EXPECT_EQ(Detect(), (Pairs{{1, 4}})) << "a link left behind would skip the pair";

    // The undo removes the entry of the second run, which would otherwise still be returned. The
    // subtraction then relates #4 to #1, and such a pair is skipped with a warning instead of
    // being marked.
    Run("undo\n subtract #4 #1");
    EXPECT_THAT(Detect(), IsEmpty());
    // The last line closes the report, so the warning is the one before it. The GUIDs are matched
    // by their form alone, 36 digits and hyphens with one character on either side.
    EXPECT_THAT(ReportLines().rbegin()[1],
                ContainsRegex("^Objects under SEO, test skipped: .[-0-9A-F]{36}. <-> .[-0-9A-F]{36}.$"));
    EXPECT_THAT(TranscriptText(), HasSubstr("notice: the report has warnings"));
}

TEST_F(Collisions, StopKeepsTheClashesFoundSoFarAndDoesNotCancelTheNextRun)
{
    // Both walls cross the first straight, which is #3 here and spans 0 to 1.95, so a full run
    // finds two pairs.
    Run("wall 0.5 -2 0.5 2  0.2  0 3\n wall 1.5 -2 1.5 2  0.2  0 3");
    RouteDuct();
    Run(R"(stop 1 "Searching for Collisions")");
    EXPECT_EQ(Detect(), (Pairs{{3, 1}}));
    EXPECT_EQ(ReportLines().back(), "Collision Detection aborted.");
    // The second run starts from the beginning: it adds {3, 1} again and then {3, 2} to the entry
    // kept from the stopped run, and the numbering goes on to Clash 3.
    EXPECT_EQ(Detect(), (Pairs{{3, 1}, {3, 1}, {3, 2}}));
    EXPECT_EQ(Dump()["markups"][2]["name"], "Clash 3");
}

TEST_F(Collisions, AnOpeningMustLieWithinItsWall)
{
    Run("story add 1\n story go 1\n wall 0 0 4 0  0.2  1 4");
    // Each opening breaks one bound: 3.5 + 1 = 4.5 passes the end at 4, -0.5 lies before the
    // start, 0.5 is below the foot at 1, and 4.5 is above the top at 4.
    for (const char* opening :
         {"door #1 3.5 1  1 3", "door #1 -0.5 1  1 3", "window #1 1 1  0.5 2", "window #1 1 1  3 4.5"}) {
        EXPECT_THAT(
            RunFailing(std::string("opening ") + opening),
            HasSubstr(
                "the opening must lie within its wall: from 0 to 4 along it, and from 1 to 4 in height"))
            << opening;
    }
    // The refused openings leave no undo step, so the wall is still the last one.
    EXPECT_EQ(UndoNames().back(), "Create Wall");
    // The bounds themselves are allowed: 3 + 1 = 4 ends exactly with the wall, and 1 to 4 fills
    // its height.
    Run("opening door #1 3 1  1 4");
}

TEST_F(Collisions, ConstructionBeyondTheModelsReachIsRefused)
{
    // The first wall would be 2e308 long, more than a double can hold, so the check has to work
    // even where the difference of two coordinates overflows to infinity.
    for (const char* element : {"wall -1e308 0 1e308 0  0.2  0 3", "slab 0 0 1 1  0 1e7",
                                "column 0 0 2e6 1  0 3", "curtain-wall 0 0 1e308 0  0.1  0 3  2"}) {
        EXPECT_THAT(RunFailing(element), HasSubstr("stay within 1,000 km of the origin")) << element;
    }
    // At exactly 1e6, which is 1,000 km in metres, a wall is still accepted, and it must also
    // survive being saved and read back.
    Run("wall -1e6 0 1e6 0  0.2  0 3\nsave far.cvp\nopen far.cvp");
    EXPECT_EQ(Dump()["elements"].size(), 1u);
}

TEST_F(Collisions, AStopThatTheNextRunDoesNotReachIsAnErrorAndIsDropped)
{
    Run("wall 0.5 -2 0.5 2  0.2  0 3");
    RouteDuct();
    // The detection itself runs to its end, as the report line below shows; the error comes from
    // the stop that was never used.
    const std::string error = RunFailing("stop 1000\n menu \"Detect Collisions\"");
    // The matches point into the searched string, so the error has to be a named variable that
    // outlives them.
    std::smatch polls;
    ASSERT_TRUE(std::regex_search(error, polls,
                                  std::regex("the work ended after ([0-9]+) polls, so Stop was not "
                                             "pressed at poll 1000")))
        << error;
    EXPECT_EQ(ReportLines().back(), "Collision Detection finished.");

    // A stop one poll beyond the run would stop the run after it, were it kept.
    RunFailing(fmt::format("stop {}\n menu \"Detect Collisions\"", std::stoi(polls[1]) + 1));
    Detect();
    EXPECT_EQ(ReportLines().back(), "Collision Detection finished.");

    EXPECT_THAT(
        RunFailing("stop 1 Serching\n menu \"Detect Collisions\""),
        ContainsRegex("after 0 polls in a phase \"Serching\", .* stop takes \"Gathering MEP objects\" or "
                      "\"Searching for Collisions\""));
}

TEST_F(Collisions, AStopInAPhaseThatNeverPollsSaysSo)
{
    // The conversion names its phases but never asks whether to stop.
    EXPECT_THAT(
        RunFailing("object 0 0 2 Duct Straight 13\n stop 1 Converting\n menu 32501\n press 21\n press 1"),
        HasSubstr(
            "in a phase \"Converting\", so Stop was not pressed at poll 1; no phase of the work polled"));
}

TEST_F(Collisions, AStopInAPhaseOfAWorkThatNamesNoneSaysSo)
{
    // A system change polls without naming a phase.
    RouteDuct();
    // A stop bound to a phase cannot take effect in a work that names none, even though that work
    // polls, so the message has to give this reason.
    EXPECT_THAT(RunFailing("stop 1 Converting\n system domains 2 duct pipe"),
                HasSubstr("; the work named no phase"));
}

// There are two cases: a stop that the system change does not reach is reported as an error, while
// one that it does reach passes without any. Neither may touch the detection that follows.
TEST_F(Collisions, AStopIsDroppedByAWorkThatPollsWithoutAWindowOfItsOwn)
{
    RouteDuct();
    EXPECT_THAT(RunFailing("stop 100\n system domains 2 duct pipe"),
                HasSubstr("so Stop was not pressed at poll 100"));
    Run("wall 0.5 -2 0.5 2  0.2  0 3");
    Detect();
    EXPECT_EQ(ReportLines().back(), "Collision Detection finished.");

    // A system change cannot be stopped; a press that it takes does not stop the next run.
    Run("stop 1\n system domains 2 duct");
    Detect();
    EXPECT_EQ(ReportLines().back(), "Collision Detection finished.");
}

TEST_F(Collisions, AStopIsDroppedByARunThatEndsWithoutAPoll)
{
    // With nothing to test, the run opens its progress and ends before it asks whether to stop.
    EXPECT_THAT(RunFailing("stop 1\n menu \"Detect Collisions\""),
                HasSubstr("the work ended after 0 polls, so Stop was not pressed at poll 1"));
    // Now there is a clash to search for, so this run does poll, and a stop left over from the
    // empty run would abort it.
    Run("wall 0.5 -2 0.5 2  0.2  0 3");
    RouteDuct();
    Detect();
    EXPECT_EQ(ReportLines().back(), "Collision Detection finished.");
}

TEST_F(Collisions, WithoutTheAccessRightNothingIsTested)
{
    RouteDuct();
    // The column would clash with #1, so the empty result comes from the missing right and not
    // from the model.
    Run("column 1 0 0.3 0.3  0 3\n switch mark-up-rights off");
    EXPECT_THAT(Detect(), IsEmpty());
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("You need access right")));
    EXPECT_EQ(ReportLines().back(), "Collision Detection aborted.");
}

/// The host's library search, with two parts that name each other as their parent.
class AncestryInACircle {
public:
    static inline const VM::UnID First{VM::Guid("{6B31D0E2-94A7-4C1F-8E52-3A7D9F0C1B61}"), {}};
    static inline const VM::UnID Second{VM::Guid("{6B31D0E2-94A7-4C1F-8E52-3A7D9F0C1B62}"), {}};

    // The table starts as a full copy of the usual one, and just the library search is swapped.
    // The address of a member is handed over, which is why the class cannot be copied and why the
    // destructor puts the usual table back.
    AncestryInACircle()
    {
        table.searchLibraryPart = &Search;
        HostApi::SetFunctionTable(&table);
    }
    AncestryInACircle(const AncestryInACircle&) = delete;
    AncestryInACircle& operator=(const AncestryInACircle&) = delete;
    ~AncestryInACircle() { HostApi::SetFunctionTable(&Standin::GetHostFunctions()); }

    /// The searches for the two; a walk that never ended would fail after a hundred instead of hanging.
    static int TakeSearchCount() { return std::exchange(searches, 0); }

private:
    static ErrorCode Search(LibraryPartRecord& record)
    {
        constexpr int MostSearches = 100;
        // Parts outside the circle go to the usual search and are not counted.
        const bool isFirst = record.ownUnID == First.ConvertToString();
        if (!isFirst && record.ownUnID != Second.ConvertToString())
            return Standin::GetHostFunctions().searchLibraryPart(record);
        if (++searches > MostSearches) return ErrBadData;
        // Asked for First it names Second as the parent, and the reverse, so a walk up the parents
        // goes First, Second, First and meets no end of its own.
        record.parentUnID = (isFirst ? Second : First).ConvertToString();
        return NoError;
    }

    // The search is a static function behind a plain pointer and has no object to count in, so the
    // count is shared and must be taken back to 0 after use.
    static inline int searches = 0;
    HostFunctionTable table = Standin::GetHostFunctions();
};

TEST_F(Collisions, AnObjectWhosePartDescendsFromItselfIsPassedOver)
{
    RouteDuct();
    Run("object 0.5 0 2 \"Plain Object\"");
    // A plain object at this place clashes in the table of buildings above. Here its part becomes
    // First, so whether it counts now hangs on the walk through the parents.
    Run("probe", {[] {
            Standin::Command command("Lose the Part");
            Ledra::DynamicCast<BexelElem::Symb>(Standin::RequireElement(4))
                ->SetLibPartId({AncestryInACircle::First, "Lost Part"});
            command.Complete();
        }});

    // Installed only after the object was changed, so the count covers the detection alone.
    const AncestryInACircle library;
    EXPECT_THAT(Detect(), IsEmpty());
    // One search each for First and Second; the walk must notice that First has come up again
    // without a third.
    EXPECT_EQ(AncestryInACircle::TakeSearchCount(), 2);
}

TEST_F(Collisions, ARunWithoutATemporaryModelIsAbortedAndClosed)
{
    RouteDuct();
    Run("wall 2.6 -2 2.6 2  0.2  0 3\n switch temporary-models off");
    const std::size_t steps = UndoNames().size();
    EXPECT_THAT(Detect(), IsEmpty());
    // An aborted run still sums up in the alert, with zeros, although the wall would give the pair
    // {2, 4}.
    EXPECT_THAT(AlertTexts(), ElementsAre("0 Collision(s) found and 0 new Mark-Up entri(es) created"));
    EXPECT_THAT(ReportLines(), ElementsAre("Collision Detection started.", "Collision Detection aborted."));
    EXPECT_THAT(TranscriptText(), HasSubstr("notice: the report has warnings"));
    EXPECT_EQ(UndoNames().size(), steps);

    // The progress window and the model were given back, so the next run opens them again.
    Run("switch temporary-models on");
    EXPECT_EQ(Detect(), (Pairs{{2, 4}}));
    EXPECT_EQ(ReportLines().back(), "Collision Detection finished.");
}

TEST_F(Collisions, AnElementTheModellerFailsOnIsReportedAndTheRunGoesOn)
{
    // The wall at 2.6 is #4 and meets #2; the one at 1 is #5 and meets #1. When one of these
    // fails, the other pair must still be marked. The curtain wall is the sole building element in
    // its rows, so a failure there leaves no pair at all.
    const std::string walls = "wall 2.6 -2 2.6 2  0.2  0 3\n wall 1 -2 1 2  0.2  0 3";
    const std::string curtainWall = "curtain-wall 1 -2 1 2  0.1  0 3  2";
    const struct {
        std::string building;
        const char* failure;
        Pairs clashes;
        /// The elements that each warning line names: one without a body, or a pair without a common volume.
        Pairs named;
        Pairs clashesWithoutFailure;
    } rows[] = {
        {walls, "3d #5", {{2, 4}}, {{5}}, {{2, 4}, {1, 5}}},
        // Left out of the index, and then as a construction element of its own.
        {walls, "3d #1", {{2, 4}}, {{1}, {1}}, {{2, 4}, {1, 5}}},
        {walls, "intersection #2", {{1, 5}}, {{2, 4}}, {{2, 4}, {1, 5}}},
        {curtainWall, "3d #4", {}, {{4}}, {{1, 4}}},
        {curtainWall, "intersection #4", {}, {{1, 4}}, {{1, 4}}},
        {curtainWall, "intersection #1", {}, {{1, 4}}, {{1, 4}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.building + " / " + row.failure);
        // The report grows from run to run, and the whole of it is compared below, so each row
        // needs a fresh start.
        Restart();
        RouteDuct();
        Run(row.building + "\n modeller-failure " + row.failure);
        EXPECT_EQ(Detect(), row.clashes);

        std::vector<std::string> expected{"Collision Detection started."};
        for (const std::vector<int>& ids : row.named) {
            expected.push_back(ids.size() == 1 ? "Could not generate 3D, skipped: " + GuidOf(ids[0])
                                               : "Error getting intersection: " + GuidOf(ids[0]) + " <-> " +
                                                     GuidOf(ids[1]));
        }
        expected.push_back("Collision Detection finished.");
        const std::vector<std::string> lines = ReportLines();
        EXPECT_EQ(lines, expected);
        EXPECT_THAT(TranscriptText(), HasSubstr("notice: the report has warnings"));

        // The warnings belong to that run alone.
        if (!row.clashes.empty()) Run("undo");
        // The undo above is left out after a run without clashes: such a run adds no step, and the
        // undo would take back something else, such as the curtain wall.
        Run("modeller-failure none");
        EXPECT_EQ(Detect(), row.clashesWithoutFailure);
        // Just the started and finished lines are added, so the repeat gives no warning of its
        // own.
        EXPECT_EQ(ReportLines().size(), lines.size() + 2);
    }
}

TEST_F(Collisions, NoRoutedRunClashesWithItself)
{
    // The change is made between two clicks, so one run has to join two different sections. The
    // flexible row changes nothing and leaves a blank line in the script.
    const std::pair<std::string, std::string> sectionsAndChanges[] = {
        {"press Rectangular", "press Circular"},
        {"press Circular", "set Width 0.2"},
        {"press Oval", "set Width 0.7"},
        {"press Flexible", ""},
        {"choose Domain Pipework", "set Width 0.2"},
        {"choose Domain Cabling", "set Width 0.2"},
    };
    for (const auto& [section, change] : sectionsAndChanges) {
        SCOPED_TRACE(section);
        Restart();
        // The path turns at a right angle at (5, 0) and obliquely at (5, 4). From (9, 7) it keeps
        // its direction in plan but goes to another height, so bends, a change of section and a
        // change of level all occur in one run.
        Run(section + R"(
            press "Start Routing"
            click 0 0
            click 5 0
            click 5 4
            )" +
            change + R"(
            click 9 7
            set Elevation 3.4
            click 13 10
            press "Finish Routing")");
        // Without this check, a script that routed nothing would pass the next line.
        ASSERT_FALSE(Dump()["elements"].empty());
        EXPECT_THAT(Detect(), IsEmpty());
    }
}

}  // namespace
