// Stories, MEP systems and merges: what changes elements without a command on them.

#include "standin/elements/AttributeSet.h"
#include "standin/elements/Stories.h"
#include "tests/commands/EditScenario.h"

namespace {

using Testing::At;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Json;
using Testing::Near;
using testing::Not;

// Every test drives the project through command scripts and then reads back what the elements
// became. Object numbers follow the order of creation, and 0 in a neighbour list stands for a free
// port.
class ProjectEdits : public Testing::EditScenario {
protected:
    /// #1 on story 0 and #2 on story 1, joined at the elevation 2.5.
    static std::string DuctsOnTwoStories()
    {
        // Levels are relative to the current story: 2.5 on story 0 and -0.5 on story 1, which lies
        // at 3, both give the elevation 2.5. #2 is placed aside at y = 1 and moved back by 1, so
        // that its start meets the end of #1 at (1.5, 0).
        return "story add 3\ntool DRS\ndefault level 2.5\n" + Straight(0, 0, 1.5) +
               "story go 1\ndefault level -0.5\n" + Straight(1.5, 1, 1.5) + "select #2\nmove 0 -1\n";
    }

    // The systems start as 3, 3 and 2. The two pipes differ in their part, and the tests rely on
    // that: when system 3 goes, #1 falls back to 0 while #2 keeps its 3.
    static std::string LegacyPipeCurrentPipeAndDuct()
    {
        return R"(tool PRS
                  part Pipe Straight 12
                  default system 3
                  click 0 0
                  part Pipe Straight 13
                  default system 3
                  click 0 1
                  tool DRS
                  default system 2
                  click 0 2
                  )";
    }

    static std::vector<int> Systems()
    {
        // Only port 0 of each element is read, so a wrong system on another port would not show
        // here.
        std::vector<int> systems;
        for (const Json& element : Elements()) systems.push_back(element["ports"][0]["system"]);
        return systems;
    }
};

TEST_F(ProjectEdits, RaisingAStoryCutsTheConnectionsThatItPullsApart)
{
    // The story at -3 goes below the ground story without renumbering it, while the one at 1 goes
    // between 0 and 3. The story of #2 therefore turns from 1 into 2, with its joint intact.
    Edit(DuctsOnTwoStories() + "story add -3\nstory add 1");
    EXPECT_EQ(Element(2)["story"], 2);
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 2));

    // #2 rises with its story to 3.5 - 0.5 = 3 while #1 stays at 2.5, which leaves both ends of
    // both ducts free. After the undo, 0.5 is refused because story 1 lies at 1.
    Edit("story level 2 3.5");
    EXPECT_THAT(Port(2, 0), At(1.5, 0, 3));
    EXPECT_THAT(Symbol(2)->GetReferenceZValue(), Near(3));
    EXPECT_EQ(FreePortCount(), 4);
    Edit("undo");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 2));
    EXPECT_THAT(RunFailing("story level 2 0.5"), HasSubstr("must lie above"));
}

TEST_F(ProjectEdits, ADeletedStoryTakesItsElementsWithIt)
{
    // #3 stands on story 2 at 6 - 0.5 = 5.5. Deleting story 1 takes #2 along and lowers the story
    // index of #3 to 1, but must not change its elevation.
    Edit(DuctsOnTwoStories() + "story add 6\nstory go 2\n" + Straight(0, 5, 1) + "story delete 1");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
    EXPECT_EQ(Element(3)["story"], 1);
    EXPECT_THAT(Port(3, 0), At(0, 5, 5.5));
    // The story that holds #3 now has index 1, so its locked element has to stop the deletion.
    EXPECT_THAT(RunFailing("select #3\nlock\nstory delete 1"), HasSubstr("may not be edited"));
}

TEST_F(ProjectEdits, ALevelOrASizeOutOfTheModelsReachIsRefused)
{
    // The limit is 1e6 metres. 2e6 is just beyond it, and 1e308 is still a finite double but close
    // enough to the largest one that further arithmetic could overflow. The duct is selected first
    // because the change commands act on the selection.
    for (const char* line : {"story add 1e308", "story level 0 -1e308", "default level 1e308",
                             "change level 2e6", "default width 1e308", "change height 2e6 1"}) {
        SCOPED_TRACE(line);
        Restart();
        EXPECT_THAT(RunFailing(std::string("tool DRS\nclick 0 0\nselect #1\n") + line),
                    HasSubstr("1,000 km"));
    }
    // The limit itself is still allowed, and the elevation must come through saving and opening
    // unchanged.
    Restart();
    Edit("tool DRS\ndefault level 1e6\nclick 0 0\nsave far.cvp\nopen far.cvp");
    EXPECT_THAT(Port(1, 0), At(0, 0, 1e6));
}

TEST_F(ProjectEdits, ASystemEditAndItsUpdateAreOneStep)
{
    // Adding a layer changes an attribute too, but no system, so it must not set off the update of
    // the elements.
    Edit(LegacyPipeCurrentPipeAndDuct() + "layer add Spare");
    EXPECT_THAT(TranscriptText(), Not(HasSubstr("MEP System Change")));

    // Both edits take system 3 away from pipes. A single undo has to bring back the system and the
    // port of #1 together; were the update a step of its own, one undo would restore only half.
    for (const std::string edit : {"system domains 3 duct", "system delete 3"}) {
        Edit(edit);
        EXPECT_THAT(Systems(), ElementsAre(0, 3, 2));
        Edit("undo");
        EXPECT_THAT(Systems(), ElementsAre(3, 3, 2));
    }
    EXPECT_THAT(TranscriptText(), HasSubstr("MEP System Change"));

    // Unlike a deletion, a new number reaches both pipes. Gas is then refused 12 because the
    // renumbered system holds it.
    Edit("system add Steam pipe\nsystem rename Steam Gas\nsystem renumber 3 12");
    EXPECT_THAT(Systems(), ElementsAre(12, 12, 2));
    EXPECT_THAT(RunFailing("system renumber Gas 12"), HasSubstr("a free index"));
}

TEST_F(ProjectEdits, AMergeThatMovesOneDuctCutsItsConnectionSilently)
{
    // The moved state is saved and then undone, so that the open project still has the joint for
    // the merge to cut. Only #2 is named in the merge, yet #1 is updated as well, because its end
    // has become free.
    Edit(TwoDucts() + "select #2\nmove 0 1\nreserve 7\nsave theirs.cvp\nundo\nundo\nmerge theirs.cvp #2");
    EXPECT_THAT(Port(2, 0), InPlan(1.5, 1));
    EXPECT_EQ(FreePortCount(), 4);
    EXPECT_THAT(TranscriptText(), HasSubstr("merge: the module updated #1 #2\n"));
    EXPECT_THAT(AlertTexts(), ElementsAre(CheckPassed));
    EXPECT_EQ(UndoNames().back(), "Merge");
}

TEST_F(ProjectEdits, ATakeOffIsToldWhenTheMergedDuctHasLostItsSidePort)
{
    // In theirs.cvp the duct has no side port, as its take-off was deleted there. Merging #1 alone
    // keeps our #2, whose seat must then stop naming #1 as its neighbour.
    Edit(Straight(0, 0, 3) + TakeOff(1) + "select #2\ndelete\nsave theirs.cvp\nundo\nmerge theirs.cvp #1");
    EXPECT_THAT(Neighbours(2), ElementsAre(0, 0));
}

TEST_F(ProjectEdits, AWholeMergeBringsElementsStoriesAndSystems)
{
    Run(LegacyPipeCurrentPipeAndDuct() + "save ours.cvp\nstory level 0 1\n" + Straight(1, 2, 1) +
        "system delete 3\nsave theirs.cvp");
    // The expected state has to be read while their project is open, since opening ours replaces
    // it.
    const Json theirs = Elements();

    Edit("open ours.cvp\nmerge theirs.cvp");
    EXPECT_EQ(Json(Elements()), theirs);
    EXPECT_THAT(UndoNames(), ElementsAre("Merge"));
}

TEST_F(ProjectEdits, MergedElementsTakeOurNumbersOfTheirSystemsAndLaterEditsStillReachThem)
{
    // Their #1 arrives with system 3, which has the number 12 here. If it kept the 3, the later
    // deletion of 12 would pass it by instead of setting it to 0.
    Edit(LegacyPipeCurrentPipeAndDuct() + "save theirs.cvp\nsystem renumber 3 12\nmerge theirs.cvp #1");
    EXPECT_THAT(Systems(), ElementsAre(12, 12, 2));
    Edit("system delete 12");
    EXPECT_THAT(Systems(), ElementsAre(0, 12, 2));
}

TEST_F(ProjectEdits, WhatTheirHostChangedWithoutTheModuleIsMadeUpForAfterTheMerge)
{
    Run(DuctsOnTwoStories() + LegacyPipeCurrentPipeAndDuct() + "save ours.cvp");
    // Stories, attributes and ports are changed directly here and not by commands, so the elements
    // still carry the old state when theirs.cvp is saved. The raised story parts #2 from #1, the
    // deleted system leaves #3 with a dead number, and #5 loses a port, after which no tool claims
    // it.
    auto floors = Standin::GetStories()->GetFloors();
    floors.back().level = 3.5;
    Standin::GetStories()->SetFloors(floors);
    Ledra::Delete(Standin::AttributeSet::Current().Get(BexelAttr::idMEPSystem, 3));
    Ledra::Delete(Object(5)->GetPort(1));
    Symbol(5)->SetLevel(1);
    RunUnchecked("save theirs.cvp");

    Edit("open ours.cvp\nmerge theirs.cvp");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
    EXPECT_EQ(Element(3)["ports"][0]["system"], 0);
    EXPECT_TRUE(Element(5)["tool"].is_null());
    EXPECT_THAT(UndoNames(), ElementsAre("Merge"));
}

TEST_F(ProjectEdits, ASystemThatArrivesWithAMergeCanBeChosenForTheNextRoute)
{
    constexpr int Exhaust = 7;  // after the six systems of a new project
    // ours.cvp is saved before Exhaust exists, so the system can only have come with the merge
    // when it is chosen by name below.
    Edit("save ours.cvp\nsystem add Exhaust duct\nsave theirs.cvp\nopen ours.cvp\nmerge theirs.cvp");
    Edit(R"(choose "MEP System" Exhaust
            press "Start Routing"
            click 0 0
            click 3 0
            press "Finish Routing")");
    EXPECT_EQ(Element(1)["ports"][0]["system"], Exhaust);
}

TEST_F(ProjectEdits, AFileWhoseObjectsDoNotMatchIsNotMerged)
{
    Run("wall 0 0 1 0 0.2 0 3\nsave wall.cvp");
    Restart();

    for (const std::string start : {"", "new\n"}) {
        // The object placed here gets number 1, as the wall in wall.cvp did, but is of another
        // type. It must still be there after the refusal, so nothing may be replaced before the
        // check.
        Run(start + "object 0 0 0");
        EXPECT_THAT(RunFailing("merge wall.cvp"), HasSubstr("a later copy of this project"));
        Edit("select none");
        EXPECT_EQ(Element(1)["type"], "SYMB");
    }
    EXPECT_THAT(RunFailing("merge missing.cvp"), HasSubstr("cannot open"));
}

}  // namespace
