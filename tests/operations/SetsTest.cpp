/*
 * Checks the sets that gather objects for an edit, the group that new elements join, and
 * AddressSet, which records addresses as single marks. The object tests go through a selection or
 * an Edit and compare members in order, because these sets keep the order of insertion. The
 * AddressSet tests work with invented addresses that are never dereferenced, which lets them aim
 * at exact region borders. They also cover blocks of marks that pass from an ended set to a new
 * one.
 */
#include "host/elements/Group.h"
#include "host/elements/Symb.h"
#include "tests/operations/DuctRuns.h"
#include "tests/support/HeapRefusal.h"
#include "utility/elements/Editability.h"
#include "utility/elements/ElementGroups.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/ports/PortOperations.h"
#include "utility/sets/AddressSet.h"
#include "utility/sets/ObjectChangeSets.h"

#include <new>
#include <optional>

namespace {

using namespace Testing;
using namespace Utility;
using testing::ElementsAre;

class Sets : public DuctRuns {};

struct ProgressCounter : IProgressObserver {
    std::size_t total = 0;
    std::size_t steps = 0;

    void Begin(const ProgressRange& range) override { total = range.total; }
    void Step(const void*) override { ++steps; }
};

GroupRef GroupOf(const ConstMEPObjectRef& object)
{
    return BexelElem::Group::GetGroupOf(object->GetConstSymbol());
}

TEST_F(Sets, ARuleFiltersTheSelectionWhoseOrderIsKeptAndWhoseEveryElementIsAStep)
{
    const Segments ducts = LayRun({1, 1});
    Edit([] { MakeElement("Pipe Straight 13")->AddToProject(); });
    // Elements are numbered as they were added: #1 and #2 are the ducts and #3 is the pipe.
    Run("select #2 #3 #1");

    ProgressCounter progress;
    MEPObjectSet set;
    set.Attach(&progress);
    set.AddRule(CreatorToolDomainMatches{Topology::Domain::Duct});
    set.AddSelectedElements();
    EXPECT_THAT(set.GetMembers(), ElementsAre(ducts[1], ducts[0]));
    // The pipe is turned away by the rule but still counts, so progress reaches its total of 3
    // with only two members in the set.
    EXPECT_EQ(progress.total, 3u);
    EXPECT_EQ(progress.steps, 3u);

    // Reading the selection back without a rule shows that the pipe was dropped from it, not just
    // skipped.
    set.SelectElements();
    MEPObjectConstSet selected;
    selected.AddSelectedElements();
    EXPECT_THAT(selected.GetMembers(), ElementsAre(ducts[1], ducts[0]));
}

TEST_F(Sets, ACommitDeletesAddsAndRefreshesWhatTheEditRecorded)
{
    const Segments ducts = LayRun({1, 1});
    MEPObjectRef replacement;
    ObjectChangeSets changes;
    Edit([&] {
        replacement = ducts[1]->CloneElement();
        ReconnectPortsToEachOtherConst(&changes, ducts[0]->GetPort(1), replacement->GetPort(0));
        // ducts[1] is recorded because it loses its place at ducts[0], even though it was not
        // passed to the call.
        EXPECT_THAT(changes.reconnected.GetMembers(), ElementsAre(ducts[1], ducts[0], replacement));

        changes.created.Add(replacement);
        // ducts[1] is both modified and deleted. Deletion wins: it is neither kept in the project
        // nor listed as affected.
        changes.modified.Add(ducts[1]);
        changes.deleted.Add(ducts[1]);
        // Merging a set into itself must neither repeat members nor disturb the walk over them.
        changes.Merge(changes);
        changes.Commit(/*inSandbox=*/false);
    });
    EXPECT_THAT(AllObjects(), ElementsAre(ducts[0], replacement));
    EXPECT_THAT(changes.GetAffected().GetMembers(), ElementsAre(replacement, ducts[0]));
}

TEST_F(Sets, NewElementsPreferTheGroupOfASegmentAndFoundOneWhenNoNeighbourHasAny)
{
    const Segments ducts = LayRun({1, 1});
    const MEPObjectRef bend = Attach("Duct Bend 13", ducts[0]->GetPort(0));
    const auto adopt = [&](const MEPObjectRef& object) {
        Edit([&] { AdoptGroupOfConnectedNeighbours(SplitIntoConnectedGroups(std::vector{object})); });
    };

    // The order matters. The neighbour of both the bend and ducts[1] is ducts[0], which has no
    // group yet, so each founds its own. ducts[0] then has to choose between the two and takes
    // that of the segment, not that of the bend.
    adopt(bend);
    adopt(ducts[1]);
    ASSERT_TRUE(GroupOf(bend));
    EXPECT_NE(GroupOf(bend), GroupOf(ducts[1]));
    adopt(ducts[0]);
    EXPECT_EQ(GroupOf(ducts[0]), GroupOf(ducts[1]));
}

TEST(AddressSet, TellsApartNeighboursSixteenBytesApartAndTheSamePlaceInAnotherRegion)
{
    // 2 MiB, the stretch of addresses that one block of marks covers.
    constexpr std::uintptr_t Region = std::uintptr_t{2} << 20;
    const auto at = [](std::uintptr_t address) { return reinterpret_cast<const void*>(address); };
    // Each 16 bytes on from the last, across the end of a word of marks, of a region and of the next.
    const std::uintptr_t first = 5 * Region - 32 * 16;
    AddressSet set;
    // Marks every third 16-byte place from 512 bytes before a region border. The range of two
    // regions thus touches three of them, and the last address added is first + 2 * Region - 16.
    for (std::uintptr_t address = first; address < first + 2 * Region; address += 3 * 16)
        ASSERT_TRUE(set.Add(at(address))) << address;

    EXPECT_FALSE(set.Add(at(first)));
    EXPECT_FALSE(set.Add(at(first + 2 * Region - 16)));
    EXPECT_TRUE(set.Contains(at(first + 3 * 16)));
    EXPECT_FALSE(set.Contains(at(first + 16)));
    // 3 * 16 * 50,000 is 2,400,000 bytes, more than one region. The mark must be found in a later
    // block, and the place 16 bytes on must stay unmarked.
    EXPECT_TRUE(set.Contains(at(first + 3 * 16 * 50'000)));
    EXPECT_FALSE(set.Contains(at(first + 3 * 16 * 50'000 + 16)));
    // Regions that hold no member, before and after those that do.
    EXPECT_FALSE(set.Contains(at(first - 4 * Region)));
    EXPECT_FALSE(set.Contains(at(first + 3 * Region)));
    EXPECT_TRUE(set.Add(at(first + 16)));
    EXPECT_TRUE(set.Contains(at(first + 16)));
    EXPECT_FALSE(AddressSet().Contains(at(first)));
}

TEST(AddressSet, StartsEmptyWhereAnEndedSetLeftItsMarks)
{
    constexpr std::uintptr_t Region = std::uintptr_t{2} << 20;
    const auto at = [](std::uintptr_t address) { return reinterpret_cast<const void*>(address); };
    const std::uintptr_t first = 9 * Region;
    {
        AddressSet ended;
        // Sets all 131,072 marks of one region, so any mark that is not wiped before reuse shows
        // up below.
        for (std::uintptr_t address = first; address < first + Region; address += 16) ended.Add(at(address));
    }
    // The next set takes the block that the first one marked in full, for the same region or another.
    AddressSet set;
    EXPECT_FALSE(set.Contains(at(first + 16)));
    // Another region may receive the used block, and then the original region may. In both, only
    // the address just added may be present.
    EXPECT_TRUE(set.Add(at(3 * Region)));
    EXPECT_FALSE(set.Contains(at(3 * Region + 16)));
    EXPECT_TRUE(set.Add(at(first)));
    EXPECT_FALSE(set.Contains(at(first + 16)));
}

TEST(AddressSet, EndsSoundlyAfterTheHeapRefusedItABlock)
{
    constexpr std::uintptr_t Region = std::uintptr_t{2} << 20;
    // One bit for each 16 bytes: 2,097,152 / 16 / 8 = 16,384 bytes.
    constexpr std::size_t BlockBytes = Region / 16 / 8;
    const auto in = [](std::uintptr_t region) { return reinterpret_cast<const void*>(region * Region); };
    {
        AddressSet set;
        EXPECT_TRUE(set.Add(in(1)));
        // The blocks that ended sets have left serve first; then one is asked of the heap.
        RefuseNextArrayOf(BlockBytes);
        std::optional<std::uintptr_t> refused;
        // How many left-over blocks there are depends on earlier sets, so new regions are added
        // until the refusal strikes. The upper bound ends the loop if it never does.
        for (std::uintptr_t region = 2; !refused && region < 100'000; ++region) {
            try {
                set.Add(in(region));
            } catch (const std::bad_alloc&) {
                refused = region;
            }
        }
        ASSERT_TRUE(refused);
        // The failed Add leaves its region absent and the one before it intact.
        EXPECT_FALSE(set.Contains(in(*refused)));
        EXPECT_TRUE(set.Contains(in(*refused - 1)));
    }
    // The set that met the refusal has ended by now. Its end must cope with the block it never
    // received, and a new set must still start empty.
    EXPECT_FALSE(AddressSet().Contains(in(1)));
}

}  // namespace
