/*
 * Runs the object database through deletion, list order, ownership, cloning, undo, rollback,
 * amendments, merging and change reports, using boxes, pins and wires as the model. Many tests
 * follow one path: build a state, take its text from Describe(), change it inside a Command, then
 * compare the text after an undo, a refusal or a merge. Edits made before a Command opens leave no
 * undo step, so the set-up stands in front of it.
 */
#include "host/core/Exceptions.h"
#include "host/database/Delta.h"
#include "host/database/Transaction.h"
#include "standin/elements/ChangeLog.h"
#include "tests/database/Samples.h"
#include "tests/support/Scenario.h"

#include <functional>
#include <set>

using namespace Ledra;
using namespace Samples;
using Standin::Command;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Database : public Testing::Scenario {
protected:
    Standin::Journal& project = Standin::CurrentJournal();
};

TEST_F(Database, DeletionCascadesDownAndFreesThePartners)
{
    const BoxRef box = AddBox();
    const BoxRef neighbour = AddBox();
    const PinRef pin = Pins.GetAt(box, 1);
    Wire(box, neighbour);

    Delete(Pins.GetFirst(box));
    EXPECT_THAT(Pins.GetAll(box), ElementsAre(pin));
    Delete(box);
    // Deleting an object that is already gone must do nothing.
    Delete(box);

    EXPECT_FALSE(pin.ObjectExists());
    // A handle to a deleted object does not become null. ObjectExists() tells the two apart, and
    // reaching through the handle throws.
    EXPECT_FALSE(pin.IsNull());
    EXPECT_THROW(box->GetValue(), VM::InternalErrorException);
    EXPECT_FALSE(Wires.IsConnectedOnRight(Pins.GetFirst(neighbour)));
}

TEST_F(Database, ThePlacesInAListFollowInsertionDeletionAndUndo)
{
    const BoxRef box = AddBox();
    const PinRef first = Pins.GetAt(box, 0);
    const PinRef second = Pins.GetAt(box, 1);
    const PinRef inserted = New<Pin>();
    const auto places = [&] {
        return std::vector{Pins.GetIndex(first), Pins.GetIndex(second), Pins.GetIndex(inserted)};
    };
    EXPECT_THAT(places(), ElementsAre(0, 1, -1));

    Command command("Edit");
    // Going in before index 0 pushes first to 1 and second to 2; deleting first then brings second
    // back to 1.
    Pins.Connect(box, inserted, /*before=*/first);
    EXPECT_THAT(places(), ElementsAre(1, 2, 0));
    Delete(first);
    EXPECT_THAT(places(), ElementsAre(-1, 1, 0));
    command.Complete();

    project.Undo();
    EXPECT_THAT(places(), ElementsAre(0, 1, -1));
}

TEST_F(Database, NewObjectsAndClonesBelongToWhoeverIsAtWork)
{
    const BoxRef older = AddBox();
    // The older box was made before this switch, so it belongs to LocalUser, and its copy in the
    // work space must too.
    Run("user 3");
    const BoxRef clone = Clone(older);
    IdSpace work("Work");
    work.CopyObjects({older});

    EXPECT_EQ(AddBox()->GetOwnerUser(), 3);
    EXPECT_EQ(Pins.GetFirst(clone)->GetOwnerUser(), 3);
    EXPECT_EQ(work.Rebind(older)->GetOwnerUser(), LocalUser)
        << "a copy in a work space stands for its source";
}

TEST_F(Database, AMissingOrOccupiedEndIsRefused)
{
    const BoxRef a = AddBox();
    const BoxRef b = AddBox();
    const PinRef gone = New<Pin>();
    const PinRef free = Pins.GetFirst(a);
    Delete(gone);
    ASSERT_EQ(Wire(a, b), NoError);
    const std::string before = Describe();

    // The ends are, in turn: the two ends of the existing wire, a deleted pin, a null reference
    // and the free pin itself. Both argument orders are tried, because a wired pin may not take a
    // second wire in either role.
    for (const PinRef& end : {Pins.GetAt(a, 1), Pins.GetFirst(b), gone, PinRef(), free}) {
        EXPECT_NE(Wires.Connect(free, end), NoError);
        EXPECT_NE(Wires.Connect(end, free), NoError);
    }
    EXPECT_NE(Pins.Connect(b, free), NoError);
    // The wire runs from a to b, so naming its ends the other way round must not cut it.
    EXPECT_NE(Wires.Disconnect(Pins.GetFirst(b), Pins.GetAt(a, 1)), NoError);
    EXPECT_EQ(Describe(), before);
}

TEST_F(Database, ACloneIsLooseAndUnwiredAndOnlyAnOwnerBringsAnObjectIntoTheProject)
{
    const BoxRef box = AddBox(7);
    Wire(box, AddBox());

    const BoxRef clone = Clone(box);
    EXPECT_EQ(clone->GetValue(), 7);
    EXPECT_EQ(Standin::GetObjectsOutsideProject().size(), 3u);
    // Pin 1 of the clone is free although pin 1 of its source is wired. Wiring it to a project pin
    // does not bring it into the project, so it still has no id.
    EXPECT_EQ(Wire(clone, box), NoError);
    EXPECT_FALSE(Pins.GetAt(clone, 1).HasId());

    const PinRef added = New<Pin>();
    Pins.Connect(box, added, Pins.GetAt(box, 1));
    EXPECT_EQ(added.GetIdSpace(), &project);
    EXPECT_EQ(Pins.GetIndex(added), 1);
}

TEST_F(Database, WorkWithoutALastingChangeMakesNoStep)
{
    const BoxRef box = AddBox(1);
    const BoxRef trial = MakeBox();
    Wire(box, trial);

    Command command("Nothing");
    // Each edit cancels out before the command completes: the value goes from 1 to 2 and back, one
    // box comes and goes, and the loose box takes its wire with it.
    box.Modify()->SetValue(2);
    box->SetValue(1);
    Delete(AddBox());
    Delete(trial);
    command.Complete();

    EXPECT_THAT(UndoNames(), IsEmpty());
}

TEST_F(Database, AnObjectThatJoinsAndLeavesWithinACommandMakesNoStep)
{
    IdSpace work("Work");
    // Two ways out of the project: being deleted, and taking an id in another space.
    const std::function<void(const BoxRef&)> leavings[] = {
        [](const BoxRef& box) { Delete(box); },
        [&](const BoxRef& box) { box.GenerateId(work); },
    };
    for (const auto& leave : leavings) {
        Command command("Passing");
        const BoxRef box = AddBox();
        leave(box);
        command.Complete();
        EXPECT_THAT(UndoNames(), IsEmpty());
    }
}

TEST_F(Database, UndoRemovesWhatWasBuiltAndWiredBeforeItsCommand)
{
    const BoxRef old = AddBox();
    const std::string before = Describe();
    const BoxRef built = MakeBox(5);
    // The wire is older than the command, yet undo must remove it too, since the text to return to
    // was taken without it.
    Wire(old, built);
    Command command("Add");
    built.GenerateId(project);
    command.Complete();
    const std::string after = Describe();

    project.Undo();
    EXPECT_EQ(Describe(), before);
    EXPECT_THAT(Standin::GetObjectsOutsideProject(), IsEmpty());
    project.Redo();
    EXPECT_EQ(Describe(), after);
    EXPECT_EQ(built->GetValue(), 5);
}

TEST_F(Database, RollbackRestoresLinksToLooseObjectsAtBothEnds)
{
    const BoxRef box = AddBox();
    const BoxRef first = MakeBox();
    const BoxRef second = MakeBox();
    Wire(box, first);
    {
        // This command is not completed, so leaving the block rolls it back.
        Command command("Abandoned");
        Wires.Disconnect(Pins.GetAt(box, 1), Pins.GetFirst(first));
        Wire(box, second);
    }
    EXPECT_EQ(Wires.GetLeftRef(Pins.GetFirst(first)), Pins.GetAt(box, 1));
    EXPECT_FALSE(Wires.IsConnectedOnRight(Pins.GetFirst(second)));
}

TEST_F(Database, AnAmendmentJoinsTheLatestStep)
{
    const BoxRef a = AddBox(1);
    const BoxRef b = AddBox(1);
    const std::string before = Describe();
    Command command("Edit");
    a->SetValue(2);
    command.Complete();
    // Edit is already complete, yet these changes join it: a single undo takes both a and b from 3
    // back to 1.
    const auto amendment = project.BeginAmendment();
    a->SetValue(3);
    b->SetValue(3);
    project.Commit(amendment);

    EXPECT_THAT(UndoNames(), ElementsAre("Edit"));
    project.Undo();
    EXPECT_EQ(Describe(), before);
}

TEST_F(Database, UndoDoesNotReviveWhatWasDeletedOutsideAnyCommand)
{
    const BoxRef box = AddBox();
    Command command("Edit");
    box->SetValue(2);
    command.Complete();
    // This deletion is no step of its own, so undo and redo of Edit meet a box that is gone.
    Delete(box);

    project.Undo();
    project.Redo();
    EXPECT_EQ(Describe(), "");
}

TEST_F(Database, AMergeWritesOnlyWhatDiffersAndKeepsTheRim)
{
    const RefList<Box> chain{AddBox(0), AddBox(1), AddBox(2), AddBox(3)};
    for (std::size_t i = 1; i < chain.size(); ++i) Wire(chain[i - 1], chain[i]);
    // One source comes twice and must count once. The first box of the chain is left out, so the
    // copy of its neighbour loses that wire.
    const ConstRefList<Object> sources{chain[1], chain[2], chain[3], chain[2]};
    IdSpace work("Work");
    ASSERT_EQ(work.CopyObjects(sources), NoError);
    EXPECT_FALSE(Wires.IsConnectedOnRight(Pins.GetFirst(work.Rebind(chain[1]))));

    work.Rebind(chain[2])->SetValue(20);
    Delete(work.Rebind(chain[3]));
    const BoxRef added = MakeBox(30);
    added.GenerateId(work);
    Wire(work.Rebind(chain[2]), added);
    const std::string workBefore = Describe(work);

    const Delta delta("Edit", work, sources, project);
    // The copy of chain[1] differs from its source only by the wire to the box left out, which
    // must not count as an edit.
    EXPECT_THAT(delta.GetModifiedObjects(), ElementsAre(chain[2].GetId()));
    const auto level = project.BeginCommand("Merge");
    ASSERT_EQ(delta.Merge(), NoError);

    for (const auto& change : project.GetChanges(level)) EXPECT_NE(change.object, chain[1]);
    project.Commit(level);
    EXPECT_EQ(chain[2]->GetValue(), 20);
    EXPECT_FALSE(chain[3].ObjectExists());
    EXPECT_TRUE(Wires.IsConnected(Pins.GetAt(chain[0], 1), Pins.GetFirst(chain[1])));
    EXPECT_TRUE(Wires.IsConnected(Pins.GetAt(chain[2], 1), Pins.GetFirst(project.Rebind(added))));
    EXPECT_EQ(Describe(work), workBefore);
}

TEST_F(Database, AMergeThatClashesAtTheRimChangesNothing)
{
    const BoxRef a = AddBox();
    const BoxRef b = AddBox();
    Wire(a, AddBox());
    const std::string before = Describe();
    IdSpace work("Work");
    work.CopyObjects({a, b});
    work.Rebind(b)->SetValue(9);
    // This wire is possible here because the partner of a's pin 1 was not copied. In the project
    // that pin is still taken, so the merge must fail, and b must not keep the 9 either.
    Wire(work.Rebind(a), work.Rebind(b));

    EXPECT_NE(Delta("Edit", work, {a, b}, project).Merge(), NoError);
    EXPECT_EQ(Describe(), before);
}

TEST_F(Database, AnEditAndItsUndoTouchNothingElse)
{
    RefList<Box> chain{AddBox()};
    for (int i = 0; i < 100; ++i) {
        chain.push_back(AddBox());
        Wire(chain[chain.size() - 2], chain.back());
    }
    // The listener shares ownership of the set, so the set lives as long as the listener does. An
    // object reported by both the deletion and the undo counts once.
    const auto touched = std::make_shared<std::set<Ref<Object>>>();
    project.AddListener([touched](const Ref<Object>& object) { touched->insert(object); });

    Command command("Delete");
    // Its pins are wired to pin 1 of chain[49] and pin 0 of chain[51], hence 1 + 2 + 2 objects.
    Delete(chain[50]);
    command.Complete();
    project.Undo();

    EXPECT_EQ(touched->size(), 5u) << "the box, its two pins and their partners";
}

TEST_F(Database, AChangeLogHearsOfEachChangeSinceItWasLastRead)
{
    const BoxRef box = AddBox();
    const BoxRef other = AddBox();
    Standin::ChangeLog boxes(Box::classInfo);
    boxes.Take();
    const auto read = [&] {
        std::vector<Ref<Object>> objects;
        for (const auto& object : boxes.Take()) objects.push_back(object);
        return objects;
    };

    Command command("Edit");
    box->SetValue(1);
    box->SetValue(2);
    EXPECT_THAT(read(), ElementsAre(box));
    box->SetValue(3);
    EXPECT_THAT(read(), ElementsAre(box)) << "a change after the log was read within the same command";
    Wire(box, other);
    EXPECT_THAT(read(), IsEmpty()) << "only their pins were wired";
    command.Complete();

    project.Undo();
    EXPECT_THAT(read(), ElementsAre(box));
    EXPECT_EQ(box->GetValue(), 0);
}

}  // namespace
