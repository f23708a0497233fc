/*
 * Drives the project with random edits, nested transactions, work space merges, undo and redo, and
 * checks its text against a recorded history. Edit() makes one change, Work() mixes changes with
 * sandboxes and transactions, and the test wraps Work() in commands. The random numbers come from
 * one generator seeded by the test parameter, so a failing seed replays the same sequence as long
 * as the order of draws is kept.
 */
#include "host/database/Delta.h"
#include "host/database/Transaction.h"
#include "tests/database/Samples.h"
#include "tests/support/Scenario.h"

#include <random>

using namespace Ledra;
using namespace Samples;

namespace {

class RandomWork : public Testing::Scenario, public testing::WithParamInterface<unsigned> {
protected:
    // The limit must be above 0, as it is the divisor.
    std::size_t Below(std::size_t limit) { return random() % limit; }

    template <class T>
    Ref<T> AnyOf(const RefList<T>& objects)
    {
        return objects.empty() ? nullptr : objects[Below(objects.size())];
    }

    void Edit(IdSpace& space)
    {
        const BoxRef box = AnyOf(BoxesOf(space));
        const BoxRef other = AnyOf(BoxesOf(space));
        const PinRef pin = AnyOf(Pins.GetAll(box));
        const PinRef otherPin = AnyOf(Pins.GetAll(other));
        // In an empty space box is null and the choice falls to making one. A box that has lost
        // its pins gives a null pin, and results are ignored, so refused calls are part of the
        // mix.
        switch (box ? Below(12) : 0) {
        case 0: MakeBox(static_cast<int>(Below(100))).GenerateId(space); break;
        case 1: Clone(box).GenerateId(space); break;
        case 2: box->SetValue(static_cast<int>(Below(100))); break;
        case 3: Delete(box); break;
        case 4: Delete(pin); break;
        case 5: Pins.Connect(box, New<Pin>(), pin); break;
        case 6: Wires.Disconnect(pin, Wires.GetRightRef(pin)); break;
        case 7: Twins.Connect(box, other); break;
        case 8:
            // The pin is without an owner between these two calls, then goes to the same box or to
            // another.
            Pins.Disconnect(box, pin);
            Pins.Connect(Below(2) ? box : other, pin);
            break;
        default: Wires.Connect(pin, otherPin);
        }
    }

    /// With everything copied, a merge must make the project equal to the work space.
    void EditInSandbox()
    {
        const bool whole = Below(2);
        ConstRefList<Object> sources;
        for (const BoxRef& box : BoxesOf(Project()))
            if (whole || Below(2)) sources.push_back(box);

        const std::string before = Describe();
        IdSpace work("Work");
        ASSERT_EQ(work.CopyObjects(sources), NoError);
        for (std::size_t count = Below(8); count > 0; --count) Edit(work);
        ASSERT_EQ(Describe(), before);

        const ErrorCode error = Delta("Edit", work, sources, Project()).Merge();
        // A merge of everything must succeed and match, ids included. A partial one may clash with
        // wires to boxes left out, and then must change nothing; when it succeeds, its outcome is
        // not checked here.
        if (whole || error != NoError) {
            ASSERT_EQ(Describe(), whole ? Describe(work) : before);
        }
    }

    void Work(int depth)
    {
        for (std::size_t count = Below(6); count > 0; --count) {
            // One in eight is a sandbox and one in eight a nested transaction; at depth 3 the
            // latter becomes a plain edit.
            const std::size_t choice = Below(8);
            if (choice == 0)
                EditInSandbox();
            else if (choice == 1 && depth < 3)
                WorkInTransaction(depth + 1);
            else
                Edit(Project());
        }
    }

    void WorkInTransaction(int depth)
    {
        const std::string before = Describe();
        const auto objects = Project().GetObjects();
        Elvo::Transaction transaction;
        Work(depth);
        if (Below(2)) return transaction.Commit();
        transaction.Abort();
        ASSERT_EQ(Describe(), before);
        // Compares the references and their order as well, beyond what the text shows.
        ASSERT_EQ(Project().GetObjects(), objects);
    }

    static Standin::Journal& Project() { return Standin::CurrentJournal(); }

private:
    std::mt19937 random{GetParam()};
};

TEST_P(RandomWork, RollbackUndoRedoAndReopeningGiveBackExactlyTheEarlierState)
{
    // Entry n is the text of the project with n steps on the undo stack.
    std::vector<std::string> states{Describe()};
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        const std::size_t steps = Project().GetUndoCount();
        const std::size_t choice = Below(8);
        if (choice == 0) {
            Project().Undo();
        } else if (choice == 1) {
            Project().Redo();
        } else {
            Standin::Command command("Work");
            Work(0);
            // Choice 2 leaves the command incomplete, so it rolls back at the end of this block,
            // before the check below.
            if (choice > 2) command.Complete();
            if (Project().GetUndoCount() > steps) {
                // A new step discards the undone ones. With five states and two undos, steps is 2:
                // entries 0 to 2 stay and the new state becomes entry 3.
                states.resize(steps + 1);
                states.push_back(Describe());
                EXPECT_NE(states[steps], states.back());
            }
        }
        ASSERT_EQ(Describe(), states[Project().GetUndoCount()]) << "round " << round;
        ASSERT_THAT(Standin::GetObjectsOutsideProject(), testing::IsEmpty());
    }

    while (Project().Undo()) ASSERT_EQ(Describe(), states[Project().GetUndoCount()]);
    while (Project().Redo()) ASSERT_EQ(Describe(), states[Project().GetUndoCount()]);
    // Guards against a run in which hardly any command left a step.
    EXPECT_GT(states.size(), 50u);
    RunUnchecked("save work.cvy\nnew\nopen work.cvy");
    EXPECT_EQ(Describe(), states.back());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWork, testing::Range(1u, 7u));

}  // namespace
