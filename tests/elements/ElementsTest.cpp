/*
 * Exercises the model through script lines and direct calls, and checks that ids, selection, plan
 * index, attributes and tool defaults still agree after undo, redo, merging, saving and opening.
 * Where a test needs calls that no script line makes, it hands a lambda to Run, and the probe line
 * in the script marks when it runs. Scripts and direct calls meet in shared objects such as
 * ModelDatabase::Get() and Selection::Get(), so the order of steps decides which ids the elements
 * get. The RecordMarks tests at the end need no model and work on made-up addresses.
 */
#include "host/core/FourCC.h"
#include "host/database/Delta.h"
#include "host/database/Transaction.h"
#include "host/elements/Group.h"
#include "host/elements/Label.h"
#include "objectmodel/MEPObject.h"
#include "standin/core/Heap.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/PlanIndex.h"
#include "standin/elements/RecordMarks.h"
#include "standin/elements/Selection.h"
#include "standin/elements/Stories.h"
#include "standin/elements/SymbolShape.h"
#include "standin/elements/Toolbox.h"
#include "standin/elements/parameters/Parameters.h"
#include "tests/support/HeapRefusal.h"
#include "tests/support/Scenario.h"
#include "tests/support/Soundness.h"

#include <new>
#include <nlohmann/json.hpp>

namespace Standin {
namespace {

using BexelElem::Symb;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Near;
using testing::Not;

// Tests name elements by id rather than holding references, because undo and opening can replace
// the objects behind them.
class Elements : public Testing::Scenario {
protected:
    // Looks the element up anew on each call, so the result fits the model as it is now. The id
    // must belong to a Symb, since callers use the result without checking it.
    static Ledra::Ref<Symb> Object(int id) { return Ledra::DynamicCast<Symb>(RequireElement(id)); }

    // Keeps the order of the list and any duplicates, so a test can notice an element that is
    // listed twice.
    static std::vector<int> IdsOf(const Ledra::RefList<Elvo::GeneralElem>& elements)
    {
        std::vector<int> ids;
        for (const auto& element : elements) ids.push_back(ElementIdOf(element));
        return ids;
    }
    static std::vector<int> Ids() { return IdsOf(ModelDatabase::Get().GetElements()); }
    static std::vector<int> IdsAt(double x, double y) { return IdsOf(FindElementsInPlan({x, y}, 0.001)); }
};

TEST_F(Elements, IdsCountUpPastTrialCopiesAndSurviveUndoAndOpening)
{
    // Adds and removes a copy outside any Command, so that no step records it.
    const auto tryACopy = [] {
        const auto copy = Ledra::Clone(Object(1));
        ModelDatabase::Get().AddElement(copy);
        ModelDatabase::Get().DeleteElement(copy);
    };
    // The three objects get 1, 2 and 3, and the trial copy uses up none of these. Two undos and
    // one redo then leave 1 and 2.
    Run("object 0 0 0\nprobe\nobject 5 0 0\nobject 10 0 0\nundo\nundo\nredo", {tryACopy});
    EXPECT_THAT(Ids(), ElementsAre(1, 2));
    // Number 3 belonged to the object that stayed undone. It is not handed out again even after
    // saving and opening, so the new object gets 4.
    Run("save a.conveyra\nnew\nopen a.conveyra\nobject 15 0 0");
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 4));
}

// Each index notes what changed and catches up when next asked; until then it must keep nothing alive.
TEST_F(Elements, AnElementDeletedWithoutAStepIsFreedBeforeThePlanIsNextLookedAt)
{
    std::weak_ptr<Ledra::Record> trial;
    const auto tryACopy = [&] {
        const auto copy = Ledra::Clone(Object(1));
        ModelDatabase::Get().AddElement(copy);
        ModelDatabase::Get().DeleteElement(copy);
        // The weak pointer watches the record without owning it. The local copy lets go when the
        // lambda returns, so a record that lives on must be held by something else.
        trial = copy.GetRecord();
    };
    Run("object 0 0 0");
    // Asking once before the trial makes the index catch up, so the trial meets an index that is
    // already in use.
    EXPECT_THAT(IdsAt(0, 0), ElementsAre(1));
    Run("probe", {tryACopy});
    // This must come before the next IdsAt, which would make the index catch up and could drop a
    // leftover reference unnoticed.
    EXPECT_TRUE(trial.expired());
    EXPECT_THAT(IdsAt(0, 0), ElementsAre(1));
}

// The palette's routing runs in a call that the module defers to the end of the action. Nothing looks at the
// model between the actions here, as the stand-in's own command does not.
TEST_F(Elements, AnElementThatJoinsAtTheEndOfAnActionUsesUpItsIdAtOnce)
{
    const std::string route = "press \"Start Routing\"\nclick 0 0\nclick 5 0\npress \"Finish Routing\"\n";
    RunUnchecked(route + "undo\n" + route);
    // The first routing took id 1 and was undone. If the second one found the id free again, 1
    // would be in the list.
    EXPECT_THAT(Ids(), Not(Contains(1)));
}

TEST_F(Elements, TheSelectionKeepsItsOrderAndLosesWhatLeavesTheProject)
{
    Run("object 0 0 0\nobject 5 0 0\nobject 10 0 0\nselect #2 #3 #1 #2");
    // The second #2 in the script neither adds an entry nor moves the first one.
    EXPECT_EQ(Dump()["selection"], Testing::Json({2, 3, 1}));
    EXPECT_THAT(RunFailing("select #1 #9"), HasSubstr("no element #9"));
    // Undo takes away object 3, and it leaves the selection with it. Redo brings back the object
    // but not its place in the selection, so 2 and 1 remain.
    Run("undo\nredo");
    EXPECT_EQ(Dump()["selection"], Testing::Json({2, 1}));
}

TEST_F(Elements, ADeselectedElementLeavesItsPlaceAndTakesTheLastWhenSelectedAgain)
{
    // Enough elements that the selection grows its index while some are deselected.
    constexpr int Count = 80;
    std::string objects;
    for (int i = 0; i < Count; ++i) objects += "object " + std::to_string(i) + " 0 0\n";
    Run(objects + "select #1 #2 #3");
    Selection& selection = Selection::Get();
    EXPECT_TRUE(selection.DeSelect(Object(2)));
    EXPECT_FALSE(selection.DeSelect(Object(2)));
    EXPECT_FALSE(selection.IsSelected(Object(2)));

    // A plain vector mirrors what the selection should hold, in order. Element 2 is missing
    // because it was just deselected.
    std::vector<int> expected{1, 3};
    for (int id = 4; id <= Count; ++id) {
        selection.Select(Object(id));
        expected.push_back(id);
        // When id is 6, for example, element 5 goes again right after it was selected, so 4 and 6
        // become neighbours. This leaves gaps all along the list, up to element 77.
        if (id % 3 == 0) {
            EXPECT_TRUE(selection.DeSelect(Object(id - 1)));
            std::erase(expected, id - 1);
        }
    }
    // Element 2 comes back at the end. Element 1 is still selected and keeps its place at the
    // front, so only 2 is added to the expected list.
    selection.Select(Object(2));
    selection.Select(Object(1));
    expected.push_back(2);
    EXPECT_EQ(IdsOf(selection.GetElements()), expected);
    for (int id = 1; id <= Count; ++id)
        EXPECT_EQ(selection.IsSelected(Object(id)), std::ranges::count(expected, id) == 1) << "#" << id;

    // Clearing must also empty the lookup behind IsSelected, or selecting 3 and 1 again would be
    // taken for duplicates and ignored.
    selection.Clear();
    EXPECT_THAT(selection.GetElements(), IsEmpty());
    EXPECT_FALSE(selection.IsSelected(Object(1)));
    selection.Select(Object(3));
    selection.Select(Object(1));
    selection.Select(Object(3));
    EXPECT_EQ(IdsOf(selection.GetElements()), std::vector<int>({3, 1}));

    // Elements selected one after another are found again when one of them is deselected much later.
    selection.Clear();
    expected.clear();
    for (int id = 1; id <= Count; ++id) {
        selection.Select(Object(id));
        // Elements 5 and 79 are selected like the others but left out of the expected list, as
        // both are deselected below.
        if (id != 5 && id != Count - 1) expected.push_back(id);
    }
    EXPECT_TRUE(selection.DeSelect(Object(5)));
    EXPECT_TRUE(selection.DeSelect(Object(Count - 1)));
    EXPECT_FALSE(selection.DeSelect(Object(5)));
    selection.Select(Object(5));
    expected.push_back(5);
    EXPECT_EQ(IdsOf(selection.GetElements()), expected);
    // Element 80 was selected right after 79, so it shows that removing a neighbour does not lose
    // the entry that follows.
    EXPECT_TRUE(selection.IsSelected(Object(Count)));
    EXPECT_FALSE(selection.IsSelected(Object(Count - 1)));
}

// A selection that only ever holds one element stays as small however often it is toggled.
TEST_F(Elements, TogglingOneElementKeepsTheSelectionSmall)
{
    constexpr int Toggles = 4096;
    constexpr std::size_t Allowed = 16 * 1024;
    // Element 2 stays selected throughout, so the selection never becomes empty while element 1
    // comes and goes.
    Run("object 0 0 0\nobject 5 0 0\nselect #2");
    Selection& selection = Selection::Get();
    const auto toggle = [&](int times) {
        for (int i = 0; i < times; ++i) {
            selection.Select(Object(1));
            EXPECT_TRUE(selection.DeSelect(Object(1)));
        }
    };
    // A first round lets the buffers reach their usual size, so the measurement below does not
    // count their initial growth.
    toggle(64);
    const std::size_t before = Standin::Heap::BytesInUse();
    toggle(Toggles);
    // The limit of 16384 bytes over 4096 toggles comes to 4 bytes each. Leaving even one 8-byte
    // entry behind per toggle would take 32768 bytes and fail.
    EXPECT_LT(Standin::Heap::BytesInUse(), before + Allowed);
    EXPECT_EQ(IdsOf(selection.GetElements()), std::vector<int>({2}));
}

TEST_F(Elements, ThePlanIndexFollowsEditsUndoRollbackAndMerges)
{
    Run("object 0 0 0\nobject 5 0 0");
    EXPECT_THAT(IdsAt(5, 0), ElementsAre(2));
    {
        // The transaction is never committed, so leaving the block rolls the move back.
        const Elvo::Transaction abandoned;
        Object(1)->SetPosition({5, 0});
        // Asking inside the block makes the index take in the moved position, which it must then
        // give up again after the rollback.
        EXPECT_THAT(IdsAt(5, 0), ElementsAre(1, 2));
    }
    EXPECT_THAT(IdsAt(5, 0), ElementsAre(2));

    const auto mergeAMove = [] {
        Ledra::IdSpace sandbox("sandbox");
        const Ledra::ConstRefList<Ledra::Object> sources{Object(2)};
        sandbox.CopyObjects(sources);
        // Rebind leads from the project's element to its copy in the sandbox, so this moves the
        // copy alone. The plan shows nothing at 9 9 until the merge.
        sandbox.Rebind(Object(2))->SetPosition({9, 9});
        EXPECT_THAT(IdsAt(9, 9), IsEmpty());
        Command command("Move");
        Ledra::Delta("move", sandbox, sources, CurrentJournal()).Merge();
        command.Complete();
    };
    Run("probe", {mergeAMove});
    EXPECT_THAT(IdsAt(5, 0), IsEmpty());
    EXPECT_THAT(IdsAt(9, 9), ElementsAre(2));
    // The first undo takes back the merged move and the second the creation of element 2, so it is
    // at neither place. One redo creates it again at 5 0, where it was before the move.
    Run("undo\nundo");
    EXPECT_THAT(IdsAt(9, 9), IsEmpty());
    EXPECT_THAT(IdsAt(5, 0), IsEmpty());
    Run("redo");
    EXPECT_THAT(IdsAt(5, 0), ElementsAre(2));
}

// A merge in the command that deleted an element gives its id to a new object; undo brings both back in turn.
TEST_F(Elements, AnElementWhoseIdWasTakenOverWithinACommandIsListedAgainAfterUndo)
{
    Run("object 0 0 0\nobject 5 0 0");
    const auto takeOverTheId = [] {
        Ledra::IdSpace sandbox("sandbox");
        const Ledra::ConstRefList<Ledra::Object> sources{Object(2)};
        // The copy must be made before the delete below, while element 2 still exists.
        sandbox.CopyObjects(sources);
        Command command("Swap");
        Ledra::Delete(Object(2));
        // The list of sources is empty here, unlike in the merge of a move above, so the copy
        // arrives as a new object under the id that was just given up.
        EXPECT_EQ(Ledra::Delta("swap", sandbox, {}, CurrentJournal()).Merge(), NoError);
        command.Complete();
    };
    const auto move = [] {
        Command command("Move");
        Object(2)->SetPosition({7, 7});
        command.Complete();
    };
    // Undo has to remove one object with id 2 and restore another. If the list handled these by id
    // alone, in the wrong order, element 2 could end up missing.
    Run("probe\nundo", {takeOverTheId});
    EXPECT_THAT(Ids(), ElementsAre(1, 2)) << "after undo";
    // Editing the restored element and selecting everything checks that the lists still follow it,
    // and that it is counted once.
    Run("probe\nselect all", {move});
    EXPECT_THAT(Ids(), ElementsAre(1, 2)) << "after a later edit";
    EXPECT_EQ(Selection::Get().GetElements().size(), 2u);
    Run("save a.conveyra\nnew\nopen a.conveyra");
    EXPECT_THAT(Ids(), ElementsAre(1, 2)) << "after saving and opening";
}

TEST_F(Elements, StoriesLayersGroupsAndLabelsAreUndoneAndSaved)
{
    const auto furnish = [] {
        Command command("Furnish");
        // The entries give number, height and name. Object 1 stands 0.5 above its floor, so moving
        // it to the floor at 3.0 puts it at 3.5.
        GetStories()->SetFloors({{0, 0.0, "Ground Floor"}, {1, 3.0, "First Floor"}});
        Object(1)->SetFloorNumber(1);
        AttributeSet::Current().Get(BexelAttr::idLayer, 1)->SetFlag(BexelAttr::Layer::Hidden, true);
        const auto group = Ledra::New<BexelElem::Group>();
        ModelDatabase::Get().AddObject(group);
        BexelElem::Group::AddElementToGroup(group, Object(1));
        command.Complete();
    };
    Run("object 0 0 0.5\nlabel #1 1 2\nprobe\nsave a.conveyra\nopen a.conveyra\nselect all", {furnish});
    EXPECT_THAT(PlacementOf(*Object(1)).location.z, Near(3.5));
    EXPECT_EQ(Dump()["elements"][0]["group"], 1);
    // Select all passes over elements on hidden layers, so an empty selection shows that the
    // Hidden flag came through saving and opening.
    EXPECT_THAT(Dump()["selection"], IsEmpty());

    // A copy takes the label along but neither the group nor the tie to the floor. Its height
    // still comes out as 3.5.
    const auto copy = Ledra::Clone(Object(1));
    EXPECT_EQ(copy->GetLabel()->GetPointerCoords(), (VM::Coord2{1, 2}));
    EXPECT_FALSE(BexelElem::Group::IsGrouped(copy));
    EXPECT_FALSE(Elvo::Floor::GetAssociatedFloor(copy));
    EXPECT_THAT(PlacementOf(*copy).location.z, Near(3.5));
    // The copy never joined the project, so it has to be deleted here or it would remain as a
    // loose element.
    Ledra::Delete(copy);
}

TEST_F(Elements, AStepCountsWhatAnElementOwnsAsPartOfItAlsoWhenBothAreDeleted)
{
    // The wall is 1, its opening 2 and the object 3. Deleting 1 and 3 also takes the opening and
    // the label.
    Run(R"(wall 0 0 5 0 0.2 0 3
           opening door #1 1 1 0 2
           object 0 3 0
           label #3 1 4
           select #1 #3
           delete
           undo
           redo
           undo
           undo)");
    // Four things disappear, but the step counts two, because the opening counts with its wall and
    // the label with its object. For the same reason, undoing Create Label reports one changed
    // element and none deleted.
    EXPECT_THAT(TranscriptText(), HasSubstr("step: Delete (0 created, 0 changed, 2 deleted)\n"
                                            "undo: Delete (2 created, 0 changed, 0 deleted)\n"
                                            "redo: Delete (0 created, 0 changed, 2 deleted)\n"
                                            "undo: Delete (2 created, 0 changed, 0 deleted)\n"
                                            "undo: Create Label (0 created, 1 changed, 0 deleted)\n"));
}

TEST_F(Elements, UndoingAnAttributeEditTellsTheObservers)
{
    struct : Atrix::AttributeSetObserver {
        std::vector<std::int16_t> heard;
        void OnAttributeSetChanged(BexelAttr::AttributeType,
                                   const std::vector<std::int16_t>& indices) override
        {
            // Each call replaces the previous one, so only the latest notification is kept.
            heard = indices;
        }
    } observer;
    const auto addLayer = [] {
        Command command("Create Layer");
        const auto layer = Ledra::New<BexelAttr::Layer>();
        layer->SetName("Air");
        EXPECT_EQ(AttributeSet::Current().Add(layer), NoError);
        command.Complete();
    };
    AttributeSet::Current().Attach(observer);
    Run("probe\nundo", {addLayer});
    // The observer lives on the stack of this test, so it must be detached before the test
    // returns.
    AttributeSet::Current().Detach(observer);
    // The new layer took the index right after ServicesLayer, and the observer hears that index.
    EXPECT_THAT(observer.heard, ElementsAre(ServicesLayer + 1));
    EXPECT_FALSE(AttributeSet::Current().FindByName(BexelAttr::idLayer, "Air"));
}

// Selects the tool once for each test, so the default lines in the scripts apply to the same tool
// whose defaults MakeElement reads.
class ToolDefaults : public Elements {
protected:
    ToolDefaults() { Run("tool DRS"); }

    // Reads the toolbox at the time of the call, so default lines that ran before it take effect.
    // The element is not in the project yet; the caller either adds it to the database or deletes
    // it.
    Ledra::Ref<Symb> MakeElement(VM::Coord2 anchor) const
    {
        return Ledra::New<Symb>(Toolbox::Get().GetToolDefault(tool), 0, anchor,
                                Toolbox::Get().GetToolUnID(tool));
    }

    // The code needs four characters, so a blank fills up the three letters.
    const Elvo::Tool tool{Elvo::ElementType::Symb, VM::FourCC("DRS ")};
};

TEST_F(ToolDefaults, AnElementIsMadeRegeneratedWithItsInsertionPointOnTheAnchor)
{
    Run(R"(default MEP_StraightLength 4
           default width 0.4
           default ConDepth_1 0.2
           default system Supply 1
           default MEP_StrConnectionData[1][3] "End 1"
           default angle 90
           default level 3
           default offset 0 4)");
    const auto duct = MakeElement({10, 10});
    // The duct is 4 long and turned by 90 degrees, so its far end lies at 0 4 from its start. That
    // is also the offset, so the start goes to 10 6 and the far end lands on the anchor 10 10. The
    // height of 3 is the level.
    const Coord3 farEnd = HotspotsOf(*duct).at(1);
    EXPECT_THAT((std::array{farEnd.x, farEnd.y, farEnd.z}), ElementsAre(Near(10), Near(10), Near(3)));
    EXPECT_TRUE(duct->IsExtended());
    // The script set the width without naming a port, and the depth for the first end alone.
    // Finding both values at the second end shows that the element was regenerated.
    EXPECT_EQ(Number(duct->GetAddPar(), "ConWidth_2"), 0.4);
    EXPECT_EQ(Number(duct->GetAddPar(), "MEP_NumConnectionData", {2, 13}), 0.2);
    EXPECT_EQ(Text(duct->GetAddPar(), "MEP_StrConnectionData", {1, 2}), "0");
    EXPECT_EQ(Text(duct->GetAddPar(), "MEP_StrConnectionData", {2, 2}), "2");
    EXPECT_EQ(Text(duct->GetAddPar(), "MEP_StrConnectionData", {1, 3}), "End 1");
    Ledra::Delete(duct);
}

TEST_F(ToolDefaults, ABadSettingSaysWhatWouldWorkAndChangesNothing)
{
    // This is a copy of the settings, so that a failing line that still changed something shows in
    // the comparison at the end.
    const Lumo::ParameterBlock before = Toolbox::Get().GetToolDefault(tool).GetAddPar();
    // Pairs a failing line with a part of the message it must give. Ports count from 0 while array
    // indices count from 1: port 2 is already outside 0 to 1, but row 3 is the first one past
    // [2][26].
    for (const auto& [line, hint] : std::vector<std::pair<std::string, std::string>>{
             {"default Length 4", "MEP_StraightLength"},
             {"default width 0", "above 0"},
             {"default width 0.4 2", "ports 0 to 1"},
             {"default MEP_StraightLength 4 5", "too many"},
             {"default MEP_NumConnectionData[3][1] 4", "[2][26]"},
             {"default MEP_NumberConnections 99", "no rows"},
             {"default system Steam", "Supply"},
             {"part Duct", "Duct Straight 13"}})
        EXPECT_THAT(RunFailing(line), HasSubstr(hint)) << line;
    EXPECT_TRUE(Toolbox::Get().GetToolDefault(tool).GetAddPar() == before);
}

TEST_F(ToolDefaults, TheSoundnessCheckFindsTrialCopiesAndElementsWithoutAnObject)
{
    const auto duct = MakeElement({});
    EXPECT_THAT(Testing::FindFlaws(), ElementsAre(HasSubstr("belongs to no project element")));
    EXPECT_EQ(Dump()["loose"], 1);
    // Joining the database settles the first complaint but creates no MEP object, so that flaw now
    // appears beside the infinite level.
    ModelDatabase::Get().AddElement(duct);
    duct->SetLevel(std::numeric_limits<double>::infinity());
    EXPECT_THAT(Testing::FindFlaws(), ElementsAre(HasSubstr("not finite"), HasSubstr("no MEP object")));
}

TEST_F(ToolDefaults, TheDumpShowsAConnectionAndTheSoundnessCheckFindsItBroken)
{
    const auto joinTwoDucts = [] {
        using ObjectModel::MEPObject;
        Command command("Join");
        const auto first = MEPObject::CreateElement(ObjectModel::Subtype::DuctRigidSegment);
        const auto second = MEPObject::CreateElement(ObjectModel::Subtype::DuctRigidSegment);
        first->AddToProject();
        second->GetSymbol()->SetPosition({0, 1});
        // Only the first duct was added to the project by itself; the second joins through this
        // call. Its start was put at 0 1 beforehand, where the far end of the first one lies, so
        // that the two ports meet.
        second->ConnectPortsAndRegister(second->GetPort(0), first->GetPort(1));
        command.Complete();
    };
    Run("default shape round\ndefault diameter 0.25\ndefault angle 90\nprobe\nsave a\nopen a",
        {joinTwoDucts});
    const Testing::Json duct = Dump()["elements"][0];
    const Testing::Json& farEnd = duct["ports"][1];
    EXPECT_EQ(duct["tool"], "DRS");
    EXPECT_EQ(duct["class"], "DuctRigidSegment");
    EXPECT_THAT(farEnd["position"].get<std::vector<double>>(), ElementsAre(Near(0), Near(1), Near(2.4)));
    EXPECT_THAT(farEnd["widthDirection"].get<std::vector<double>>(), ElementsAre(Near(-1), Near(0), Near(0)));
    EXPECT_EQ(farEnd["height"], 0.25);
    // A partner is given as element id and port index, here port 0 of element 2. A free port has
    // null instead.
    EXPECT_EQ(farEnd["partner"], Testing::Json({2, 0}));
    EXPECT_EQ(duct["ports"][0]["partner"], nullptr);

    // Turning the second duct leaves its start at 0 1 but points it another way, so the ports
    // still touch without facing each other. Raising it from 2.4 to 2.5 then pulls them 0.1 apart.
    Object(2)->SetAngle(0);
    EXPECT_THAT(Testing::FindFlaws(), testing::Contains("port 1 of #1 does not face port 0 of #2"));
    Object(2)->SetLevel(2.5);
    EXPECT_THAT(Testing::FindFlaws(), testing::Contains("port 1 of #1 lies 0.1 from port 0 of #2"));
}

TEST(RecordMarks, TellsApartRecordsSixteenBytesApartAndTheSamePlaceInAnotherRegion)
{
    constexpr std::uintptr_t Region = std::uintptr_t{2} << 20;
    // The addresses are only used as numbers and never read from, so no memory has to exist there.
    const auto at = [](std::uintptr_t address) { return reinterpret_cast<const void*>(address); };
    // Every other 16 bytes, across the end of a word of marks, of a region and of the next.
    const std::uintptr_t first = 7 * Region - 40 * 16;
    RecordMarks marks;
    for (std::uintptr_t address = first; address < first + 2 * Region; address += 2 * 16)
        ASSERT_TRUE(marks.Add(at(address))) << address;

    // Forty steps of 32 bytes make 1280 bytes, and the region boundary comes after 640, so this
    // address lies 640 bytes into the second region. It was marked in the loop, so adding it again
    // reports false.
    EXPECT_FALSE(marks.Add(at(first + 2 * 16 * 40)));
    EXPECT_TRUE(marks.Contains(at(first + 2 * 16 * 40)));
    EXPECT_FALSE(marks.Contains(at(first + 2 * 16 * 40 + 16)));
    // No mark was ever set in this region or in the one used for Remove below, so both calls must
    // cope with a region they know nothing about.
    EXPECT_FALSE(marks.Contains(at(first + 5 * Region)));
    EXPECT_FALSE(marks.Remove(at(first + 16)));
    EXPECT_FALSE(marks.Remove(at(first - 5 * Region)));
    EXPECT_TRUE(marks.Remove(at(first + 2 * 16 * 40)));
    EXPECT_FALSE(marks.Contains(at(first + 2 * 16 * 40)));
    // The next marked address, 32 bytes further on, must survive the removal.
    EXPECT_TRUE(marks.Contains(at(first + 2 * 16 * 41)));
    EXPECT_TRUE(marks.Contains(at(first + Region)));
    EXPECT_FALSE(marks.Contains(at(first + Region + 16)));

    marks.Clear();
    EXPECT_FALSE(marks.Contains(at(first)));
    EXPECT_FALSE(marks.Contains(at(first + Region)));
    EXPECT_TRUE(marks.Add(at(first + Region)));
    EXPECT_TRUE(marks.Contains(at(first + Region)));
    // The blocks that held the earlier marks serve other regions now, and hold none of those marks.
    const std::uintptr_t elsewhere = first + 11 * Region;
    EXPECT_TRUE(marks.Add(at(elsewhere)));
    EXPECT_TRUE(marks.Add(at(elsewhere + Region)));
    // Goes through the same pattern of addresses as the first loop, where a mark left over in a
    // reused block would show. The assertion stops at the first mismatch instead of reporting up
    // to 131072 of them.
    for (std::uintptr_t address = elsewhere; address < elsewhere + 2 * Region; address += 2 * 16)
        ASSERT_EQ(marks.Contains(at(address)), address == elsewhere || address == elsewhere + Region)
            << address;
}

TEST(RecordMarks, StaySoundAfterTheHeapRefusedThemABlock)
{
    constexpr std::uintptr_t Region = std::uintptr_t{2} << 20;
    // One bit stands for 16 bytes, so a region of 2097152 bytes has 131072 marks, which fill 16384
    // bytes.
    constexpr std::size_t BlockBytes = Region / 16 / 8;
    const auto in = [](std::uintptr_t region) { return reinterpret_cast<const void*>(region * Region); };
    RecordMarks marks;
    EXPECT_TRUE(marks.Add(in(1)));
    // The first Add already has its block, so the refusal hits the one that region 2 needs.
    Testing::RefuseNextArrayOf(BlockBytes);
    EXPECT_THROW(marks.Add(in(2)), std::bad_alloc);
    EXPECT_FALSE(marks.Contains(in(2)));

    // After the refusal, the marks must still be able to clear themselves and to take the very
    // address that failed.
    marks.Clear();
    EXPECT_FALSE(marks.Contains(in(1)));
    EXPECT_TRUE(marks.Add(in(2)));
    EXPECT_TRUE(marks.Contains(in(2)));
}

}  // namespace
}  // namespace Standin
