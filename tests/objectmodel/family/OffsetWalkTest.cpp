/*
 * Prepares the offset of a picked element and checks how far its neighbours follow and where the
 * move has to stop. OffsetWalk lays out a small duct run, and its Prepare walks the network twice
 * over the same tables: first to settle the moves, then to gather the restrictions. MoveOf reads
 * the moves from the token and LimitAlongX reads the limits from the tables, so both need Prepare
 * first. Limits skips the network and hands forbidden bands straight to OffsetLimits.
 */
#include "editing/offset/OffsetTokens.h"
#include "tests/objectmodel/family/Workbench.h"
#include "utility/UndoScope.h"

namespace Testing {
namespace {

using namespace Editing;
using Math::IntervalBound;

/// A duct along x, a bend to the left, the picked duct along y and a second bend to the left.
class OffsetWalk : public Workbench {
protected:
    // The parts are built from the lead outwards, because each one is created at the free port of
    // the one before it.
    OffsetWalk()
    {
        lead->AddToProject();
        firstBend = Append(Bend::CreateAtPort(lead->GetPort(1), false), lead->GetPort(1));
        edge = Append(RigidSegment::CreateAtPort(firstBend->GetPort(1), false), firstBend->GetPort(1));
        secondBend = Append(Bend::CreateAtPort(edge->GetPort(1), false), edge->GetPort(1));
    }

    static MEPObjectRef Append(const MEPObjectRef& object, const PortRef& end)
    {
        object->ConnectPortsAndRegister(object->GetPort(0), end);
        return object;
    }

    /// A straight that leaves the side of `host` through a take-off.
    static MEPObjectRef AddBranch(const SegmentRef& host, const BasicPoint& at)
    {
        const auto takeOff = Mount(Make<TakeOff>("Duct Take-off 13"), host, at);
        takeOff->AddToProject();
        host->UpdateConnectedConnectionData();
        return Append(RigidSegment::CreateAtPort(takeOff->GetPort(0), false), takeOff->GetPort(0));
    }

    void Prepare(const MEPObjectRef& picked, const Vector3& normal = UnitZ)
    {
        // The tables come first because the token is built on them. Both are optional members,
        // since the picked element is not known until a test calls Prepare.
        tables.emplace(picked, picked->GetPort(0), BasicPoint(), normal);
        token.emplace(picked, *tables);
        ASSERT_EQ(TraverseNetwork(*token), NoError);
        OffsetDomainToken restrictions(picked, *tables);
        ASSERT_EQ(TraverseNetwork(restrictions), NoError);
    }

    // The x and y parts of the default offset differ, so the result shows which of them an element
    // follows.
    BasicPoint MoveOf(const ConstMEPObjectRef& object, const Vector3& offset = {1.0, 2.0, 0.0}) const
    {
        return ToPoint(token->GetMoveTransform(object).MultiplyVector(offset));
    }

    double LimitAlongX(double distance) const { return tables->SlideOffset({distance, 0.0, 0.0}, UnitX).x; }

    // Declared before the elements, so it is opened before they are created and destroyed after
    // the other members.
    Utility::UndoScope undo{Utility::UndoName::Routing};
    SegmentRef lead = MakeStraight(Domain::Duct, Flat);
    MEPObjectRef firstBend;
    MEPObjectRef edge;
    MEPObjectRef secondBend;
    std::optional<OffsetTables> tables;
    std::optional<OffsetPrepareToken> token;
};

TEST_F(OffsetWalk, BendsKeepToTheirRunsWhichStretchUntilTheyVanish)
{
    Prepare(edge);

    EXPECT_THAT(MoveOf(edge), IsAt(1.0, 2.0, 0.0));
    // The bend can only slide along the lead, so it keeps the x part of the move and the lead
    // changes its length to suit.
    EXPECT_THAT(MoveOf(firstBend), IsAt(1.0, 0.0, 0.0));
    EXPECT_THAT(MoveOf(secondBend), IsAt(1.0, 2.0, 0.0));
    EXPECT_THAT(MoveOf(lead), IsAt(0.0, 0.0, 0.0));
    EXPECT_TRUE(token->IsStretched(lead));
    EXPECT_THAT(LimitAlongX(-3.0), Near(-3.0));
    // The lead is 4.0 long. A move of -3.0 leaves 1.0 of it, while -9.0 is cut to -4.0, where
    // nothing is left.
    EXPECT_THAT(LimitAlongX(-9.0), Near(-4.0));
}

TEST_F(OffsetWalk, AConnectedTakeOffStopsItsRunFromShrinkingPastIt)
{
    AddBranch(lead, {3.0, 0.0, 0.0});
    Prepare(edge);
    // The take-off sits at x = 3.0 and the lead ends at 4.0. A move of -0.9 brings that end to
    // 3.1, which leaves 0.1 beside the take-off's centre.
    EXPECT_THAT(LimitAlongX(-9.0), Near(-0.9));
}

TEST_F(OffsetWalk, APickedBranchSlidesItsTakeOffAlongTheHostButNotOffIt)
{
    const MEPObjectRef branch = AddBranch(lead, {3.0, 0.0, 0.0});
    Prepare(branch);

    EXPECT_THAT(MoveOf(branch->GetPort(0)->GetConnectedOwner()), IsAt(1.0, 0.0, 0.0));
    EXPECT_THAT(MoveOf(lead), IsAt(0.0, 0.0, 0.0));
    // From 3.0 the take-off may slide to 3.9 or back to 0.1, so it stays 0.1 inside either end of
    // the 4.0 long host.
    EXPECT_THAT(LimitAlongX(5.0), Near(0.9));
    EXPECT_THAT(LimitAlongX(-5.0), Near(-2.9));
}

TEST_F(OffsetWalk, AReducerOnABendTravelsWithItAndAFlexibleDuctEndsTheWalk)
{
    const auto appendPart = [](const std::string& part, const MEPObjectRef& previous) {
        const MEPObjectRef model = Make(part);
        const PortRef fitted = model->PlaceToPort(model->GetPort(0), previous->GetPort(1)).pairs.at(0).first;
        return Append(fitted->GetModifiableOwner(), previous->GetPort(1));
    };
    const MEPObjectRef reducer = appendPart("Duct Transformer 13", secondBend);
    const MEPObjectRef flexible = appendPart("Flexible Duct 13", reducer);
    const MEPObjectRef beyond = appendPart("Duct Straight 13", flexible);

    Prepare(edge);

    EXPECT_THAT(MoveOf(reducer), IsAt(1.0, 0.0, 0.0));
    EXPECT_THAT(MoveOf(flexible), IsAt(1.0, 0.0, 0.0));
    EXPECT_FALSE(token->IsMoved(beyond));
}

TEST_F(OffsetWalk, ABendStaysWhenItsOtherRunCannotTakeUpTheMove)
{
    // With UnitX as the normal, the move lies across the lead. Changing the lead's length cannot
    // absorb that, so the bend stays put.
    Prepare(edge, UnitX);
    EXPECT_FALSE(token->IsMoved(firstBend));
    EXPECT_FALSE(token->IsAffected(lead));
}

class Limits : public Scenario {
protected:
    void Forbid(double value, const Vector3& rate, const IntervalBound& lower, double upper)
    {
        // Forbids offsets for which value + rate * offset falls between lower and upper.
        limits.AddRestriction({limits, value, rate, lower, {upper}});
    }

    OffsetLimits limits{{10.0, 10.0, 0.0}, {0.0, 0.0, 2.0}};
};

TEST_F(Limits, AnOffsetLeavesABandByItsNearerSideAndMayPassThrough)
{
    Forbid(4.0, UnitX * 2.0, {0.0}, 1.0);

    // At x = -1.6 the value is 4.0 - 3.2 = 0.8, nearer to 1, so x goes to -1.5. At -1.9 it is 0.2,
    // nearer to 0, so x goes to -2.0.
    EXPECT_THAT(limits.SlideOffset({-1.6, 0.0, 0.0}, {}).x, Near(-1.5));
    EXPECT_THAT(limits.SlideOffset({-1.9, 0.0, 0.0}, {}).x, Near(-2.0));
    EXPECT_THAT(ToPoint(limits.LimitOffset({-1.9, 3.0, 0.0})), IsAt(-2.0, 3.0, 0.0));
    EXPECT_TRUE(limits.IsOffsetFree({-2.5, 0.0, 0.0}));

    // Sliding along y never changes a value that depends on x alone, so there is no way out of the
    // band and the offset becomes zero.
    limits.SetSlideDirection(UnitY);
    EXPECT_TRUE(limits.LimitOffset({-1.9, 3.0, 0.0}).IsZero());
}

TEST_F(Limits, AConstrainedOffsetSlidesAlongTheConstraintOrIsRefused)
{
    Forbid(4.0, UnitX * 2.0, {0.0}, 1.0);
    const Vector3 refused;
    // Leaving the band takes 0.1 in x, and on a 45 degree line y has to grow by the same 0.1, from
    // 3.0 to 3.1.
    const Vector3 diagonal{-1.5, 3.1, 0.0};
    const std::pair<std::string, Vector3> rows[] = {
        {"1", refused}, {"2", {-1.5, 3.0, 0.0}},    {"3", refused},      {"4", refused}, {"5 45", diagonal},
        {"7", refused}, {"9 0.78539816", diagonal}, {"10 45", diagonal},
    };
    for (const auto& [constraint, expected] : rows) {
        Run("constraint " + constraint);
        EXPECT_THAT(limits.LimitOffset({-1.6, 3.0, 0.0}), IsAt(expected)) << constraint;
    }
}

TEST_F(Limits, AnOffsetInTwoBandsSnapsToTheirCorner)
{
    // The band has no lower end, so the only way out is up to 0: 1.0 + x = 0 gives x = -1.0, and y
    // is untouched. The second band adds y = -2.0 in the same way.
    Forbid(1.0, UnitX, IntervalBound::MinusInfinity(), 0.0);
    EXPECT_THAT(ToPoint(limits.LimitOffset({-3.0, -5.0, 0.0})), IsAt(-1.0, -5.0, 0.0));

    Forbid(2.0, UnitY, IntervalBound::MinusInfinity(), 0.0);
    EXPECT_THAT(ToPoint(limits.LimitOffset({-3.0, -5.0, 0.0})), IsAt(-1.0, -2.0, 0.0));
}

}  // namespace
}  // namespace Testing
