/*
 * Edits copies of project elements in a sandbox and checks what reaches the project when they are
 * merged back. The usual path is Load, then MapRef to get from a project object to its copy, then
 * changes to the copy, then MergeAndRefresh, which fills the list of affected project objects. Two
 * tests cover merges that succeed and two cover merges that are refused and must leave no trace.
 */
#include "host/elements/Symb.h"
#include "tests/operations/DuctRuns.h"
#include "utility/edits/EditSandbox.h"
#include "utility/edits/WorkSpaces.h"
#include "utility/runs/PlumbManager.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace Testing;
using namespace Utility;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Sandbox : public DuctRuns {};

TEST_F(Sandbox, AMergeKeepsTheLinksAtItsRimAndReportsOnlyWhatChanged)
{
    const Segments ducts = LayRun({1, 1, 1, 1, 1});
    Edit([&] {
        EditSandbox sandbox;
        sandbox.Load({ducts[1], ducts[2], ducts[3]});
        const RigidSegmentRef left = sandbox.MapRef(ducts[1]);
        const RigidSegmentRef right = sandbox.MapRef(ducts[2]);
        // ducts[0] was not loaded and has no copy. The copy of ducts[1] therefore has nothing to
        // link to on that side, although its original is connected.
        EXPECT_FALSE(sandbox.MapRef(ducts[0]));
        EXPECT_FALSE(left->GetPort(0)->IsConnected());

        // Shifts the joint from x = 2 to x = 2.4, so the two lengths become 1.4 and 0.6. Both
        // copies must be moved for their ends to meet again.
        left->MoveEndPortTo(left->GetPort(1), {2.4, 0, Level}, {.updateSymbol = true});
        right->MoveEndPortTo(right->GetPort(0), {2.4, 0, Level}, {.updateSymbol = true});
        // The original keeps its length until the merge.
        EXPECT_THAT(ducts[1]->GetStraightLength(), Near(1));

        std::vector<MEPObjectRef> affected;
        EXPECT_EQ(sandbox.MergeAndRefresh(affected), NoError);
        // ducts[3] was loaded as well but not changed, so it is not reported.
        EXPECT_THAT(affected, UnorderedElementsAre(ducts[1], ducts[2]));
    });
    // The walk starts at ducts[0] and reaches all five ducts, which proves that the links to the
    // two unloaded ones survived.
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1), Near(1.4), Near(0.6), Near(1), Near(1)));
}

TEST_F(Sandbox, ARunReFittedInItIsMergedWithItsNewStraightsAndItsTakeOffs)
{
    const Segments ducts = LayRun({5});
    const MEPObjectRef takeOff = Insert("Duct Take-off 13", ducts[0], 3);
    // 1.95 is where the first joint falls once the run is re-cut.
    const MEPObjectRef doomed = Insert("Duct Take-off 13", ducts[0], 1.95);
    const MEPObjectRef branch = Attach("Duct Straight 13", takeOff->GetPort(0));
    const MEPObjectRef bend = Attach("Duct Bend 13", ducts[0]->GetPort(0));

    Edit([&] {
        EditSandbox sandbox;
        // Loading again drops the first attempt, so only the run up to 5.5 is merged. Loading the
        // take-off is enough to bring its segment along.
        for (const double end : {9.0, 5.5}) {
            sandbox.Load({takeOff});
            Editing::PlumbManager run(sandbox.MapRef(ducts[0]), nullptr, {.inSandbox = true});
            run.SetEndPoint(1, {end, 0, Level});
            run.Execute(/*commit=*/true);
        }
        EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(5)));

        std::vector<MEPObjectRef> affected;
        EXPECT_EQ(sandbox.MergeAndRefresh(affected), NoError);
        EXPECT_EQ(affected.size(), 4u);
    });
    // 5.5 is cut into 1.95 + 1.95 + 1.6. The take-off at 3 now lies on the second piece, between
    // 1.95 and 3.9, and the one on the joint is gone.
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1.95), Near(1.95), Near(1.6)));
    EXPECT_EQ(Neighbour(ducts[0], 0), bend);
    EXPECT_EQ(Neighbour(takeOff, 0), branch);
    EXPECT_EQ(Neighbour(takeOff, 1), Neighbour(ducts[0], 1));
    EXPECT_FALSE(doomed);
}

TEST_F(Sandbox, AMergeWhoseSourcesLieOutsideTheProjectChangesNothing)
{
    const Segments ducts = LayRun({1, 1});
    Edit([&] {
        EditSandbox sandbox;
        sandbox.Load({ducts[0]});
        const RigidSegmentRef copy = sandbox.MapRef(ducts[0]);
        copy->MoveEndPortTo(copy->GetPort(1), {0.5, 0, Level}, {.updateSymbol = true});

        // The copied elements pass for sources of the project; their MEP objects and ports do not.
        const Ledra::RefList<Ledra::Object> copies = sandbox.GetIdSpace().GetObjects();
        // Elements are redirected to the project while everything else still points into the
        // sandbox, so the list mixes both spaces. The merge must refuse it before it writes
        // anything.
        Ledra::RefList<Ledra::Object> sources = RebindRefsToIdSpace(copies, Ledra::GetProjectIdSpace());
        std::ranges::copy_if(copies, std::back_inserter(sources), [](const auto& object) {
            return !Ledra::DynamicCast<Elvo::GeneralElem>(object);
        });
        std::vector<MEPObjectRef> affected;
        EXPECT_EQ(MergeIdSpaceIntoProject(sandbox.GetIdSpace(), sources, affected), ErrParam);
        EXPECT_THAT(affected, testing::IsEmpty());
    });
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1), Near(1)));
}

TEST_F(Sandbox, ASandboxThatHoldsNothingCannotBeMerged)
{
    // This duct is never added to the project, so Load finds nothing to copy.
    const MEPObjectRef loose = MakeElement("Duct Straight 13");
    EditSandbox sandbox;
    sandbox.Load({loose});

    // The list starts filled to show that a refused merge empties it.
    std::vector<MEPObjectRef> affected{loose};
    EXPECT_EQ(sandbox.MergeAndRefresh(affected), ErrBadData);
    EXPECT_THAT(affected, testing::IsEmpty());
}

}  // namespace
