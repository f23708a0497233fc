/*
 * Re-fits straight duct runs and checks how they are cut, what becomes of their take-offs and
 * branches, and which connections survive. A PlumbManager collects the run around one segment,
 * takes new end points and limits, and changes the elements when Execute is called inside an Edit.
 * Most expected lengths follow from a standard piece of 1.95 and a shortest piece of 0.5.
 * References to deleted elements turn null, which the tests use to tell a deleted element from one
 * that was merely disconnected.
 */
#include "host/elements/Symb.h"
#include "tests/operations/DuctRuns.h"
#include "utility/runs/ConnectionPropagator.h"
#include "utility/runs/PlumbManager.h"

namespace {

using namespace Editing;
using namespace Testing;
using Kelvra::BasicPoint;
using testing::ElementsAre;

constexpr char TakeOffPart[] = "Duct Take-off 13";

class StraightRuns : public DuctRuns {
protected:
    /// Re-fits the segment's run with one end at x.
    void MoveEnd(const ConstRigidSegmentRef& segment, int side, double x, StretchMode mode)
    {
        Edit([&] {
            PlumbManager run(segment);
            // The opposite end stays where it is and serves as both limits. It is read before the
            // moving end changes.
            const BasicPoint anchor = run.GetEndPoint(1 - side);
            run.SetStretchMode(mode);
            run.SetFirstStretchLimit(anchor);
            run.SetEndPoint(side, {x, 0, Level});
            run.SetSecondStretchLimit(anchor);
            EXPECT_TRUE(run.Execute(/*commit=*/true));
        });
    }
};

TEST(SplitLength, FillsWithStandardPiecesAndLeavesNoSliver)
{
    // For 4.2, one full piece leaves 2.25. A second would leave 0.3, less than the shortest piece,
    // so the 2.25 is halved into 1.125 each. For 5.0 the rest of 1.1 is long enough to stand. 3.9
    // divides evenly and gets no empty third piece, and 0.3 is raised to 0.5.
    const std::pair<double, std::vector<double>> rows[] = {{4.2, {1.95, 1.125, 1.125}},
                                                           {5.0, {1.95, 1.95, 1.1}},
                                                           {3.9, {1.95, 1.95}},
                                                           {1.5, {1.5}},
                                                           {0.3, {0.5}}};
    for (const auto& [total, pieces] : rows)
        EXPECT_THAT(SplitLength(total, 0.5, 1.95, 1.95),
                    testing::Pointwise(testing::DoubleNear(1e-9), pieces));
    // Without a standard length nothing is split, even though 7.0 is far above the last argument.
    EXPECT_THAT(SplitLength(7.0, 0.5, /*standard=*/0.0, 1.0), ElementsAre(7.0));
}

TEST_F(StraightRuns, ARunIsCollectedFromAnyOfItsStraightsUpToAFittingOrALockedSegment)
{
    const Segments ducts = LayRun({1, 1.5, 1.2});
    const MEPObjectRef bend = Attach("Duct Bend 13", ducts[2]->GetPort(1));
    Insert(TakeOffPart, ducts[1], 1.6);

    const PlumbManagerConst run(ducts[1]);
    EXPECT_THAT(LengthsOfRun(ducts[1]), ElementsAre(Near(1), Near(1.5), Near(1.2)));
    // End 0 is open, so there is no port beyond it, while end 1 reports the port of the bend that
    // stopped the run.
    EXPECT_FALSE(run.GetOuterPort(0));
    EXPECT_EQ(run.GetOuterPort(1), bend->GetPort(0));
    // The run is 3.7 long and the take-off sits at 1.6, which leaves 2.1 on the other side.
    EXPECT_THAT(run.GetTakeOffMargin(0), Near(1.6));
    EXPECT_THAT(run.GetTakeOffMargin(1), Near(2.1));
    // Measured from end 0 along the axis: the sideways 5 has no effect, and a point before the
    // start counts as negative.
    EXPECT_THAT(run.SignedDistanceAlongRun({-2, 5, 0}), Near(-2));

    Edit([&] { ducts[0]->GetSymbol()->SetLockId(BexelElem::Symb::LockedByUser); });
    // With this filter the locked duct no longer belongs to the run, so it becomes the outer
    // neighbour at end 0.
    const PlumbNotGroupedFilter editableOnly;
    const PlumbManagerConst editable(ducts[1], &editableOnly);
    EXPECT_FALSE(editable.ContainsStraight(ducts[0]));
    EXPECT_EQ(editable.GetOuterPort(0), ducts[0]->GetPort(1));
}

TEST_F(StraightRuns, TheEndStraightGrowsToTheLimitBeforeCopiesAreAdded)
{
    const Segments ducts = LayRun({1.95, 1});
    const MEPObjectRef takeOff = Insert(TakeOffPart, ducts[1], 2.4);

    // The run grows from 2.95 to 3.5. The last straight can take all of it, from 1 to 1.55, and no
    // copy is needed.
    MoveEnd(ducts[0], 1, 3.5, StretchMode::KeepFromEnd0);
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1.95), Near(1.55)));

    // The last straight first fills up to 1.95, which reaches 3.9. The remaining 3.1 becomes 1.95
    // + 1.15.
    MoveEnd(ducts[0], 1, 7, StretchMode::KeepFromEnd0);
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1.95), Near(1.95), Near(1.95), Near(1.15)));
    EXPECT_EQ(Neighbour(takeOff, 1), ducts[1]);
    // The straight that is copied has a side port for the take-off. A copy that kept it would have
    // a port with nothing on it.
    EXPECT_EQ(Neighbour(ducts[1], 1)->GetPortCount(), 2) << "a copy carries no side port";

    // The first straight is already full, so the 2.5 in front of it is made of new pieces, 0.55
    // and 1.95. The others do not move, and neither does the take-off.
    MoveEnd(ducts[0], 0, -2.5, StretchMode::KeepInPlace);
    EXPECT_THAT(LengthsOfRun(ducts[0]),
                ElementsAre(Near(0.55), Near(1.95), Near(1.95), Near(1.95), Near(1.95), Near(1.15)));
    EXPECT_THAT(takeOff->GetPort(1)->GetPosition().x, Near(2.4));
}

TEST_F(StraightRuns, TakeOffsSlideWithTheStraightsAndLoseABranchThatStaysBehind)
{
    const Segments ducts = LayRun({1.95, 1.95});
    const MEPObjectRef takeOff = Insert(TakeOffPart, ducts[1], 3);
    const MEPObjectRef branch = Attach("Duct Straight 13", takeOff->GetPort(0));
    // Taken before the move, since the sideways offset of the outlet must come out unchanged.
    const BasicPoint outlet = takeOff->GetPort(0)->GetPosition();

    // The straights keep their distance to end 1 and slide by 1 with it, from 3.9 to 4.9. The gap
    // at the start is filled with a new piece of length 1.
    MoveEnd(ducts[0], 1, 4.9, StretchMode::KeepFromEnd1);
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1), Near(1.95), Near(1.95)));
    EXPECT_THAT(takeOff->GetPort(0)->GetPosition(), At(4, outlet.y, Level));
    EXPECT_EQ(Neighbour(takeOff, 1), ducts[1]);
    // The branch does not slide along, so its port no longer meets the outlet, which moved from x
    // = 3 to x = 4.
    EXPECT_FALSE(branch->GetPort(0)->IsConnected());
}

TEST_F(StraightRuns, ATakeOffMovesOverToTheStraightThatNowLiesUnderIt)
{
    const Segments ducts = LayRun({5});
    const MEPObjectRef takeOff = Insert(TakeOffPart, ducts[0], 3);
    const MEPObjectRef onTheJoint = Insert(TakeOffPart, ducts[0], 1.95);
    const MEPObjectRef branch = Attach("Duct Straight 13", takeOff->GetPort(0));

    // One piece of 5 is longer than the limit and is cut afresh into 1.95 + 1.95 + 1.6. The
    // take-off stays at 3, now on the second piece, and keeps its branch because it did not move.
    MoveEnd(ducts[0], 1, 5.5, StretchMode::KeepFromEnd0);
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1.95), Near(1.95), Near(1.6)));
    // Both side ports must go, as neither take-off sits on the shortened segment any more.
    EXPECT_EQ(ducts[0]->GetPortCount(), 2);
    EXPECT_EQ(Neighbour(takeOff, 1), Neighbour(ducts[0], 1));
    EXPECT_EQ(Neighbour(takeOff, 0), branch);
    // A take-off cannot sit on a joint. This one has no branch and is deleted.
    EXPECT_FALSE(onTheJoint);
}

TEST_F(StraightRuns, WhatIsCutOffIsDeletedExceptATakeOffThatHasABranch)
{
    const Segments ducts = LayRun({1.95, 1.95, 1.1});
    Insert(TakeOffPart, ducts[1], 3.3);
    const MEPObjectRef inUse = Insert(TakeOffPart, ducts[2], 4.4);
    const MEPObjectRef branch = Attach("Duct Straight 13", inUse->GetPort(0));

    // Only 0.55 of the second straight is left, and the third disappears. The take-off at 3.3 goes
    // with the cut, but the one at 4.4 carries a branch and stays, free on the side of the run.
    MoveEnd(ducts[0], 1, 2.5, StretchMode::KeepFromEnd0);
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1.95), Near(0.55)));
    EXPECT_THAT(AllObjects(), ElementsAre(ducts[0], ducts[1], inUse, branch));
    EXPECT_FALSE(inUse->GetPort(1)->IsConnected());
    EXPECT_EQ(ducts[1]->GetPortCount(), 2);
}

TEST_F(StraightRuns, ARunThatMovesClearOfAllItsStraightsIsLaidAnew)
{
    // The old run lies between 0 and 1.5. One round moves it beyond its end and the other before
    // its start, so no old straight overlaps the new run.
    for (const double start : {10.0, -10.0}) {
        Run("new");
        const Segments ducts = LayRun({1.5});
        Edit([&] {
            PlumbManager run(ducts[0]);
            run.SetStretchMode(StretchMode::KeepInPlace);
            run.SetFirstStretchLimit({});
            run.SetEndPoint(0, {start, 0, Level});
            run.SetEndPoint(1, {start + 3, 0, Level});
            run.SetSecondStretchLimit({});
            run.Execute(/*commit=*/true);
            EXPECT_THAT(run.GetEndPort(0)->GetPosition(), At(start, 0, Level));
            EXPECT_THAT(run.GetEndPort(1)->GetPosition(), At(start + 3, 0, Level));
            // The new length of 3 is 1.95 + 1.05. The full piece lies at the end nearer the
            // origin, where the limits are: the first piece from 10 to 13, the second from -10 to
            // -7.
            EXPECT_THAT(run.GetStraights()[start > 0 ? 0 : 1].segment->GetStraightLength(), Near(1.95));
        });
        EXPECT_FALSE(ducts[0]);
    }
}

TEST_F(StraightRuns, AVeryShortStraightTurnsWithItsRun)
{
    const Segments ducts = LayRun({0.002, 3});
    Edit([&] {
        PlumbManager run(ducts[0]);
        // The run rises 7.5 mm over about 3 m, which is only 5 micrometres over the 2 mm straight.
        // Its ends hardly move, yet its direction must follow.
        run.SetEndPoint(1, {3.002, 0, Level + 0.0075});
        EXPECT_TRUE(run.Execute(/*commit=*/true));
    });
    EXPECT_TRUE(ducts[0]->GetDirection().IsCodirectional(ducts[1]->GetDirection()));
}

TEST_F(StraightRuns, ASidewaysTakeOffFollowsATurnInPlanButATiltOnlyWhenItIsRound)
{
    const Segments ducts = LayRun({1.9});
    // The explicit size makes this take-off rectangular, while the one below keeps the round
    // default.
    const MEPObjectRef takeOff = Insert(TakeOffPart, ducts[0], 1, Topology::PortSize{0.2, 0.1});
    const MEPObjectRef round = Insert(TakeOffPart, ducts[0], 0.5);
    const auto turnTo = [&](const BasicPoint& end) {
        Edit([&] {
            PlumbManager run(ducts[0]);
            run.SetTakeOffTurnCheck(true);
            run.SetEndPoint(1, end);
            run.SetUpVector(-Kelvra::UnitX);
            run.Execute(/*commit=*/true);
        });
    };

    // A quarter turn in plan at the same length. The take-off stays 1 along the run, now at y = 1,
    // and its outlet swings round to X.
    turnTo({0, 1.9, Level});
    EXPECT_EQ(Neighbour(takeOff, 1), ducts[0]);
    EXPECT_THAT(takeOff->GetPort(0)->GetDirection(), At(1, 0, 0));
    EXPECT_THAT(takeOff->GetPort(0)->GetPosition().y, Near(1));

    // Now the run climbs as well. A round outlet can turn about its own axis to follow, but a
    // rectangular one would end up askew.
    turnTo({0, 1.5, Level + 1});
    EXPECT_EQ(Neighbour(round, 1), ducts[0]);
    // The rectangular take-off is let go, not deleted, even though it has no branch.
    ASSERT_TRUE(takeOff);
    EXPECT_FALSE(takeOff->GetPort(1)->IsConnected());
}

TEST_F(StraightRuns, ARunTooShortForItsConnectorsIsRefusedAndOneWithoutLengthIsRemoved)
{
    using namespace Topology;
    const Segments ducts = LayRun({1});
    Edit([&] {
        // The flange takes up length at this end and so sets a shortest length for the segment.
        ducts[0]->GetPort(0)->SetConnectionType(
            CollectConnectionTypesOfClass(ConnectorClass::Duct, ConnectionClass::Flanged).at(0));
        ducts[0]->Regenerate();
    });
    const MEPObjectRef before = Attach("Duct Bend 13", ducts[0]->GetPort(0));
    const MEPObjectRef after = Attach("Duct Bend 13", ducts[0]->GetPort(1));

    Edit([&] {
        PlumbManager run(ducts[0]);
        // Half the shortest length is refused, and the segment must come through the failed
        // attempt unchanged.
        run.SetEndPoint(1, {run.GetStretchLimit() / 2, 0, Level});
        EXPECT_FALSE(run.Execute(/*commit=*/true));
        EXPECT_THAT(ducts[0]->GetStraightLength(), Near(1));

        // Brings the second bend back to x = 0, where the first one ends. Moving the end point
        // there leaves the run without length, so it vanishes and the bends are joined to each
        // other.
        after->MoveBy({-1, 0, 0});
        run.SetOuterPort(1, after->GetPort(0), /*moveEndPoint=*/true);
        EXPECT_TRUE(run.Execute(/*commit=*/false));
    });
    EXPECT_THAT(AllObjects(), ElementsAre(before, after));
    EXPECT_EQ(Neighbour(before, 0), after);
}

TEST_F(StraightRuns, AStraightDrawnTheOtherWayKeepsItsDirectionWhenItIsExtended)
{
    const Segments ducts = LayRun({1});
    // Joined by its own port 0, this straight points towards -X, against the direction of the run.
    const MEPObjectRef reversed = Attach("Duct Straight 13", ducts[0]->GetPort(0));

    MoveEnd(ducts[0], 0, -3, StretchMode::KeepInPlace);
    // The 3 in front of ducts[0] is made up of 1.95 for the reversed straight and 1.05 for a copy
    // beyond it. The copy points the same way, so its port 1 ends up at -3.
    EXPECT_THAT(LengthsOfRun(ducts[0]), ElementsAre(Near(1.05), Near(1.95), Near(1)));
    EXPECT_THAT(reversed->GetPort(0)->GetPosition(), At(0, 0, Level));
    EXPECT_THAT(Neighbour(reversed, 1)->GetConstPort(1)->GetPosition(), At(-3, 0, Level));
}

TEST_F(StraightRuns, AStraightTakesOverItsNeighboursConnectionTypeUnlessItIsLocked)
{
    for (const bool locked : {false, true}) {
        Run("new");
        const Segments ducts = LayRun({1});
        const MEPObjectRef bend = Attach("Duct Bend 13", ducts[0]->GetPort(1));
        const Topology::ConnectionType former = ducts[0]->GetPort(0)->GetConnectionType();
        auto otherTypes = Topology::CollectConnectionTypesOfDomain(Topology::ConnectorClass::Duct);
        // Removing the present type makes sure that the first remaining one is a real change.
        std::erase(otherTypes, former);

        Edit([&] {
            ducts[0]->GetSymbol()->SetLockId(locked ? BexelElem::Symb::LockedByUser : 0);
            // Sets the type on one side of the joint only, so the two ports disagree until the
            // straight follows.
            bend->GetPort(0)->SetConnectionType(otherTypes.at(0));
            const Utility::ObjectChangeSets edit;
            ConnectionPropagator propagator(edit, /*rebuild=*/false);
            propagator.PropagateAlongRun(PlumbManagerConst(ducts[0]));
            // The bend was changed directly and not by the propagator, so it is added by hand for
            // the commit to look at its connection again.
            propagator.changes.reconnected.Add(bend);
            propagator.changes.Commit(/*inSandbox=*/false);
        });
        // A locked straight keeps its type and the mismatched joint is parted. An unlocked one
        // takes the new type at the port facing the bend, and its far port keeps the old type in
        // both cases.
        EXPECT_EQ(bend->GetPort(0)->IsConnected(), !locked);
        EXPECT_EQ(ducts[0]->GetPort(1)->GetConnectionType(), locked ? former : otherTypes[0]);
        EXPECT_EQ(ducts[0]->GetPort(0)->GetConnectionType(), former);
    }
}

}  // namespace
