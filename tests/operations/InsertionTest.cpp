/*
 * Checks how tees, wyes, bends and take-offs are put into duct runs, and what happens to the
 * segments, take-offs and joints around them. Most tests lay a run along x with LayRun, insert
 * through DuctRuns, and then compare neighbours or the list of all objects. A null result from
 * Insert means that the fitting was refused. The later tests call the placement functions
 * directly, with scripted clicks standing for the user. Run("new") starts again with an empty
 * model.
 */
#include "host/elements/Symb.h"
#include "routing/CurrentRoutingData.h"
#include "standin/interaction/Feedback.h"
#include "tests/operations/DuctRuns.h"
#include "utility/UndoScope.h"
#include "utility/feedback/Outlines.h"
#include "utility/placement/Candidates.h"
#include "utility/placement/JunctionInsertion.h"
#include "utility/placement/PlacedElement.h"

#include <cmath>

namespace {

using namespace Testing;
using namespace Utility;
using ObjectModel::MEPObject;
using testing::ElementsAre;

constexpr char Tee[] = "Duct Tee 13";
constexpr char TakeOffPart[] = "Duct Take-off 13";

class Insertion : public DuctRuns {};

TEST_F(Insertion, ASplitSegmentHandsItsFarEndAndItsFarTakeOffsToTheNewPiece)
{
    // The take-offs at 5 and 1 lie on either side of the tee at 3. The tee is 0.6 long and cuts
    // out x = 2.7 to 3.3, so the old segment keeps the near part and the new piece takes the rest
    // up to the joint at 6.
    const Segments ducts = LayRun({6, 1});
    const MEPObjectRef far = Insert(TakeOffPart, ducts[0], 5);
    const MEPObjectRef near = Insert(TakeOffPart, ducts[0], 1);

    const MEPObjectRef tee = Insert(Tee, ducts[0], 3);
    ASSERT_TRUE(tee);
    // Insert returns the tee alone. The new piece is found from the next duct, whose port 0 was
    // joined to the old segment before the split.
    const ConstMEPObjectRef newPiece = Neighbour(ducts[1], 0);
    EXPECT_THAT(tee->GetPort(2)->GetPosition().x, Near(3));
    EXPECT_THAT(tee->GetConnectedObjects(), testing::UnorderedElementsAre(ducts[0], newPiece));
    EXPECT_EQ(Neighbour(near, 1), ducts[0]);
    EXPECT_EQ(Neighbour(far, 1), newPiece);
    // Two ends and one take-off on each piece make three ports.
    EXPECT_EQ(ducts[0]->GetPortCount(), 3);
    EXPECT_EQ(newPiece->GetPortCount(), 3);
}

TEST_F(Insertion, TwoTakeOffsOnOneSeatBothStayOnTheSplitSegment)
{
    const Segments ducts = LayRun({4});
    const MEPObjectRef first = Insert(TakeOffPart, ducts[0], 1);
    // Both take-offs sit at x = 1, so position alone cannot tell their side ports apart. Each must
    // still lead to the old segment after the cut, which starts at x = 2.7.
    const MEPObjectRef second = Insert(TakeOffPart, ducts[0], 1);

    ASSERT_TRUE(Insert(Tee, ducts[0], 3));
    EXPECT_EQ(Neighbour(first, 1), ducts[0]);
    EXPECT_EQ(Neighbour(second, 1), ducts[0]);
}

TEST_F(Insertion, AFittingOverJointsShortensBothSidesAndDeletesWhatItCovers)
{
    const Segments ducts = LayRun({2, 0.1, 2});
    // The joints are at x = 2 and 2.1, and the tee covers 1.75 to 2.35. The middle duct
    // disappears, and each outer one loses 0.25 and becomes 1.75 long.
    const MEPObjectRef tee = Insert(Tee, ducts[1], 2.05);
    EXPECT_THAT(AllObjects(), ElementsAre(ducts[0], ducts[2], tee));
    EXPECT_EQ(Neighbour(ducts[0], 1), tee);
    EXPECT_EQ(Neighbour(ducts[2], 0), tee);
}

TEST_F(Insertion, AFittingMayOverhangEitherOpenEnd)
{
    const Segments ducts = LayRun({0.1, 3});
    const MEPObjectRef first = Insert(Tee, ducts[0], 0.05);
    // The first tee covers x = -0.25 to 0.35, which removes the short duct, so this one has to go
    // into the second. It covers 2.75 to 3.35 and stands out 0.25 beyond the end at 3.1.
    const MEPObjectRef last = Insert(Tee, ducts[1], 3.05);
    EXPECT_THAT(AllObjects(), ElementsAre(ducts[1], first, last));
    EXPECT_THAT(ducts[1]->GetConnectedObjects(), ElementsAre(first, last));
}

TEST_F(Insertion, NoFittingGoesOverATakeOffABendALockedSegmentOrBothEnds)
{
    const Segments ducts = LayRun({2, 2, 2});
    Insert(TakeOffPart, ducts[0], 1);
    Attach("Duct Bend 13", ducts[0]->GetPort(0));
    Edit([&] { ducts[2]->GetSymbol()->SetLockId(BexelElem::Symb::LockedByUser); });
    // Each tee reaches 0.3 to either side of its centre. At 1.05 it covers the take-off at 1, at
    // 0.05 it runs into the bend at the start, and at 3.95 it crosses the joint at 4 into the
    // locked duct.
    EXPECT_FALSE(Insert(Tee, ducts[0], 1.05));
    EXPECT_FALSE(Insert(Tee, ducts[0], 0.05));
    EXPECT_FALSE(Insert(Tee, ducts[1], 3.95));

    Run("new");
    // One open end may be overhung, but here the tee would cover -0.25 to 0.35 and stand out at
    // both ends of a 0.1 duct, leaving nothing to connect to.
    EXPECT_FALSE(Insert(Tee, LayRun({0.1})[0], 0.05));
}

TEST_F(Insertion, NoFittingEndsRightWhereATakeOffStands)
{
    // The tee is 0.6 long. Its back, its front and its overhang of the open end each come to the take-off.
    for (const auto& [takeOffAt, teeAt] : {std::pair{2.0, 2.3}, {2.0, 1.7}, {0.0, 0.1}}) {
        // Each round needs an empty model, because the count at the end of the loop takes in the
        // whole database.
        Run("new");
        const Segments ducts = LayRun({4});
        ASSERT_TRUE(Insert(TakeOffPart, ducts[0], takeOffAt));
        EXPECT_FALSE(Insert(Tee, ducts[0], teeAt)) << "a tee at " << teeAt;
        // The duct and its take-off are all that may remain: a refused tee must not have split the
        // duct or stayed in the model.
        EXPECT_EQ(AllObjects().size(), 2u);
    }
}

TEST_F(Insertion, TheBranchIsNeverOfferedPointingAwayFromTheRoute)
{
    const Segments ducts = LayRun({4});
    const MEPObjectRef tee = MakeElement(Tee);
    for (const Kelvra::Vector3& side : {Kelvra::UnitY, -Kelvra::UnitY, Kelvra::UnitZ, -Kelvra::UnitZ}) {
        const Kelvra::BasicPoint point{2, 0, Level};
        // The last argument is the point the route goes on to, one unit from the insertion point
        // towards the side. One of the four rolls would branch the opposite way and is left out,
        // hence three pairs.
        const OwnedCandidates candidates(tee->CollectInsertionCandidates(ducts[0], point, point + side));
        EXPECT_EQ(candidates.pairs.size(), 3u);
        for (const MepPair& pair : candidates.pairs)
            EXPECT_FALSE(pair.first->GetPort(2)->GetDirection().IsEqual(-side));
    }
    MEPObject::DeleteElement(tee);
}

TEST_F(Insertion, AWyeAtAPortIsOfferedBothWaysRoundAndNotAtAnotherDomain)
{
    const MEPObjectRef pipe = MakeElement("Pipe Straight 13");
    const MEPObjectRef duct = MakeElement("Duct Straight 13");
    const MEPObjectRef wye = MakeElement("Pipe Wye 13");
    EXPECT_THAT(wye->PlaceToPort(wye->GetPort(0), duct->GetPort(1)).rolls, testing::IsEmpty());

    const OwnedCandidates candidates(wye->PlaceToPort(wye->GetPort(0), pipe->GetPort(1)));
    ASSERT_EQ(candidates.pairs.size(), 4u);
    for (const auto& [direct, reversed] : candidates.pairs) {
        // Each pair holds the same wye joined by one or the other end of its run. The branch of
        // the reversed one must have its x turned round and its y and z unchanged, and it must
        // still fit the pipe.
        const Kelvra::Vector3 branch = direct->GetOwner()->GetConstPort(2)->GetDirection();
        EXPECT_TRUE(reversed->CheckCompatibility(pipe->GetPort(1), Topology::JoinedPortChecks));
        EXPECT_THAT(reversed->GetOwner()->GetConstPort(2)->GetDirection(), At(-branch.x, branch.y, branch.z));
    }
}

TEST_F(Insertion, APlacedBendTurnsWhereTheUserPointsAndACancelLeavesNoTrialCopy)
{
    const Segments ducts = LayRun({4});
    std::vector<ErrorCode> results;
    const auto placeBend = [&] {
        UndoScope undo(UndoName::Routing);
        const MEPObjectRef bend = MakeElement("Duct Bend 13");
        results.push_back(ConnectPlacedElementToPort(bend, bend->GetPort(0), ducts[0]->GetPort(1)));
        MEPObject::DeleteElement(bend);
        undo.Commit();
    };
    // Each probe line runs the next callback, and the line after it answers the question that the
    // placement asks. The first placement is cancelled. The second gets a click below the end of
    // the duct at (4, 0), so the bend turns towards -y.
    Run(R"(probe
           cancel
           probe
           click 4.4 -3)",
        {placeBend, placeBend});
    EXPECT_THAT(results, ElementsAre(ErrStopWalk, NoError));
    EXPECT_THAT(Neighbour(ducts[0], 1)->GetConstPort(1)->GetDirection(), At(0, -1, 0));
}

TEST_F(Insertion, ARoutesJunctionCutsTheSegmentOnlyWhenItsActionIsExecuted)
{
    const Segments ducts = LayRun({4});
    Routing::CurrentRoutingData::Instance().SetSectionSize({0.25, 0.15, Topology::Shape::Rectangle});
    // The round without execution comes first, so the second one still starts from the uncut duct.
    for (const bool execute : {false, true}) {
        Run("probe\nclick 2 3", {[&] {
                JunctionInsertion request(ducts[0], ObjectModel::Subtype::DuctTee, {2, 0, Level},
                                          /*adoptSize=*/true);
                // A failing ASSERT leaves just this callback, not the test, so the object count
                // below is checked even then.
                ASSERT_EQ(InsertJunctionIntoRigidSegment(request), NoError);
                const auto action = request.TakeResult();
                EXPECT_THAT(action->GetBranchPort()->GetDirection(), At(0, 1, 0));
                EXPECT_THAT(action->GetBranchPort()->GetWidth(), Near(0.25));
                // The action already knows its branch, which faces the click at y = 3 and has the
                // width of 0.25 from the routing data. The duct must still have its full length at
                // this point in both rounds.
                EXPECT_THAT(ducts[0]->GetStraightLength(), Near(4));
                if (!execute) return;
                UndoScope undo(UndoName::Routing);
                action->Execute();
                undo.Commit();
            }});
        // Executing the action gives the shortened duct, the tee and the new piece. Dropping it
        // leaves the single duct.
        EXPECT_EQ(AllObjects().size(), execute ? 3u : 1u);
    }
}

TEST_F(Insertion, TheOutlineOfATeeJoinsEachEndToItsNeighboursWithoutATwist)
{
    const MEPObjectRef tee = Insert(Tee, LayRun({6})[0], 3);
    // The lines of earlier feedback would be counted as part of the outline, so the band is
    // emptied just before drawing.
    Standin::Feedback::Get().ClearRubberBand();
    DrawJunctionFeedback(tee);

    std::vector<double> lengths;
    for (const auto& line : Standin::Feedback::Get().GetRubberBand())
        lengths.push_back(Standin::Length(line.to - line.from));
    // The rings of the 0.4 x 0.2 run ends and of the 0.3 x 0.2 branch, the two edges along the tee, and
    // the four from the branch to the run ends.
    const double branchEdge = std::hypot(0.15, 0.05);
    // The lengths show whether matching corners are joined. An edge along the tee that crossed
    // over the 0.2 height would measure about 0.632 and not 0.6.
    EXPECT_THAT(lengths, testing::UnorderedElementsAreArray(
                             {Near(0.4), Near(0.4), Near(0.4), Near(0.4), Near(0.3), Near(0.3), Near(0.2),
                              Near(0.2), Near(0.2), Near(0.2), Near(0.2), Near(0.2), Near(0.6), Near(0.6),
                              Near(branchEdge), Near(branchEdge), Near(branchEdge), Near(branchEdge)}));
}

}  // namespace
