/*
 * Checks where take-offs are offered on a straight duct, how one is joined to its host, and how a
 * later change of the host is noticed. CollectInsertionCandidates works from a model element and
 * yields pairs of trial copies, one pair for each roll. A test either inspects these copies or
 * seats one through Mount or InsertIntoSegment. On a take-off, port 1 is the seat on the host and
 * port 0 is the outlet.
 */
#include "host/elements/Symb.h"
#include "tests/objectmodel/family/Workbench.h"
#include "utility/UndoScope.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class TakeOffs : public Workbench {
protected:
    static constexpr BasicPoint Middle{2.0, 0.0, 0.0};
    // These index the candidate pairs in order of roll, and hold while no face is left out. Roll 0
    // sits on the -y side of the duct and roll 1 on its top.
    static constexpr std::size_t OnSide = 0;
    static constexpr std::size_t OnTop = 1;

    // GoogleTest builds a new fixture for each test, so a test may change the parameters of the
    // model or the duct without affecting another.
    Ledra::Ref<TakeOff> model = Make<TakeOff>("Duct Take-off 13");
    SegmentRef duct = MakeStraight(Domain::Duct, Flat);
};

TEST_F(TakeOffs, OneIsOfferedOnEachFaceAtTheHeightOfTheAxis)
{
    std::vector<BasicPoint> seats;
    // The point lies 9 above the axis, yet the seats come out level with the axis or on the top
    // and bottom faces. They lie 0.001 outside the 0.4 x 0.2 section, at 0.201 and 0.101.
    for (const auto& pair : model->CollectInsertionCandidates(duct, {2.0, 0.0, 9.0}, {}).pairs)
        seats.push_back(pair.first->GetPort(1)->GetPosition());

    EXPECT_THAT(seats, ElementsAre(IsAt(2.0, -0.201, 0.0), IsAt(2.0, 0.0, 0.101), IsAt(2.0, 0.201, 0.0),
                                   IsAt(2.0, 0.0, -0.101)));
    EXPECT_EQ(duct->GetPortCount(), 2);
}

TEST_F(TakeOffs, TheFaceTurnedAwayFromAPointIsLeftOut)
{
    // The third argument is a point the branch should be able to reach. It lies towards +y, so
    // roll 0, which faces -y, drops out and the later rolls move up by one index.
    EXPECT_THAT(model->CollectInsertionCandidates(duct, Middle, BasicPoint{2.0, 3.0, 0.0}).rolls,
                ElementsAre(HalfPi, Pi, 3 * HalfPi));
}

TEST_F(TakeOffs, NoneIsOfferedInMidAir)
{
    const SegmentRef riser = MakeStraight(Domain::Duct, Flat, UnitZ);
    EXPECT_EQ(model->CollectInsertionCandidates(riser, {0.0, 0.0, 2.0}, {}).rolls.size(), 4u);
    // The riser ends at z = 4, so z = 5 is beyond it. On the level duct a point 0.1 to the side of
    // the axis is refused even though it is inside the 0.4 width.
    EXPECT_TRUE(model->CollectInsertionCandidates(riser, {0.0, 0.0, 5.0}, {}).rolls.empty());
    EXPECT_TRUE(model->CollectInsertionCandidates(duct, {2.0, 0.1, 0.0}, {}).rolls.empty());
}

TEST_F(TakeOffs, AnInclinedOneIsOfferedBothWaysRoundWithTheSameOutlet)
{
    SetParam(model, Param::TakeOffTypeId, 2);
    const Utility::MepPair pair = model->CollectInsertionCandidates(duct, Middle, {}).pairs.at(OnSide);

    // The two copies of a pair lean opposite ways. Their seats lie 0.075 to either side of x = 2,
    // so that the outlet stays at the chosen point whichever copy is used.
    EXPECT_THAT(pair.first->GetPort(1)->GetPosition(), IsAt(2.075, -0.201, 0.0));
    EXPECT_THAT(pair.second->GetPort(1)->GetPosition(), IsAt(1.925, -0.201, 0.0));
    for (const MEPObjectRef& copy : {pair.first, pair.second})
        EXPECT_THAT(copy->GetPort(0)->GetPosition(), IsAt(2.0, -0.301, 0.0));
}

TEST_F(TakeOffs, InsertingOneJoinsItToItsHostAndTheProject)
{
    // The system is set before the insertion because the take-off is expected to take it over from
    // its host.
    duct->SetMEPSystem(2, /*regenerate=*/true);
    const Utility::OwnedCandidates candidates(model->CollectInsertionCandidates(duct, Middle, {}));
    const MEPObjectRef takeOff = candidates.pairs.at(OnSide).first;
    Utility::UndoScope undo(Utility::UndoName::Routing);
    duct->AddToProject();

    EXPECT_EQ(takeOff->InsertIntoSegment(duct), NoError);

    EXPECT_TRUE(takeOff.HasId());
    EXPECT_EQ(takeOff->GetMEPSystem(), 2);
    EXPECT_EQ(duct->GetPort(2)->GetConnectedPort(), takeOff->GetPort(1));
    EXPECT_TRUE(duct->IsConsistent({.connectedData = true, .compatibility = true}));
    // The stretch may be given from either end. A take-off exactly at its limit, here x = 2, does
    // not count as being between.
    EXPECT_TRUE(duct->HasTakeOffBetween({3.0, 0.0, 0.0}, {1.9, 0.0, 0.0}));
    EXPECT_FALSE(duct->HasTakeOffBetween({0.5, 0.0, 0.0}, Middle));
}

TEST_F(TakeOffs, OffCentreItMustStayOnItsFace)
{
    SetParam(model, "TakeoffPos", 0.2);
    const SegmentRef wide = MakeStraight(Domain::Duct, {0.8, 0.2, Shape::Rectangle});
    for (const std::size_t face : {OnTop, OnSide}) {
        const auto takeOff = Mount(model, wide, Middle, face);
        const PortRef sidePort = takeOff->GetSecondPort()->GetConnectedPort();
        // The side port has to be moved by the same 0.2 as the parameter. On top this runs across
        // the 0.8 width, where 0.4 is free on each side of the centre. On the side it runs up the
        // 0.2 height, where 0.1 is free, so the port leaves the face.
        wide->SetPortPosition(sidePort->GetIndex(),
                              sidePort->GetPosition() + sidePort->GetDirections().GetHeightDirection() * 0.2);
        EXPECT_EQ(wide->IsSidePortPlacementValid(sidePort), face == OnTop);
    }
}

TEST_F(TakeOffs, TheMountingCheckTellsASlideAlongTheSurfaceFromLeavingIt)
{
    const auto takeOff = Mount(model, duct, Middle, OnTop);
    EXPECT_EQ(takeOff->CheckMounting(), Mounting());
    EXPECT_TRUE(duct->IsSidePortPlacementValid(duct->GetPort(2)));

    duct->MoveBy({0.5, 0.0, 0.0});
    // The duct slides along its own axis, so the seat no longer meets its port but still lies on
    // the top face. The section is unchanged, and the host data kept by the take-off remains
    // valid.
    EXPECT_EQ(takeOff->CheckMounting(), (Mounting{.unseated = true, .onSurface = true}));
    EXPECT_FALSE(takeOff->IsHostSegmentDataOutdated(duct));

    duct->SetHeight(0.3);
    // The top face rises from 0.1 to 0.15 while the seat stays at 0.101, so the take-off now
    // reaches into the duct.
    EXPECT_EQ(takeOff->CheckMounting(), (Mounting{.crossed = true, .unseated = true}));
    EXPECT_TRUE(takeOff->IsHostSegmentDataOutdated(duct));

    duct->RemoveSidePorts();
    takeOff->GetSecondPort()->ConnectTo(Make("Duct Bend 13")->GetPort(0));
    // Joined to a bend, the take-off has no segment surface to be compared with, so neither of the
    // surface flags is set. Its old side port has to go first to free the seat for this
    // connection.
    EXPECT_EQ(takeOff->CheckMounting(), Mounting{.unseated = true});
}

}  // namespace
}  // namespace Testing
