/*
 * Lays short chains of pipes or ducts in the project, walks them with Editing::TraverseNetwork and
 * checks what the walking token recorded. PlaceChain joins the parts in list order, so a test
 * addresses them by their index along the run. A CollectToken is asked which elements it visited.
 * For offsets, PreparedOffset runs the walk in its constructor and the tests then read its error
 * code and token, so locks and other obstacles have to be in place before it is built.
 */
#include "editing/offset/OffsetTokens.h"
#include "host/elements/Symb.h"
#include "tests/support/Elements.h"
#include "utility/network/CollectToken.h"

#include <functional>

namespace {

using namespace ObjectModel;
using namespace Testing;

constexpr char Duct[] = "Duct Straight 13";
constexpr char Bend[] = "Duct Bend 13";

using Chain = std::vector<MEPObjectRef>;

/// Project elements, each joined by its port 0 to port 1 of the one before.
Chain PlaceChain(const std::vector<std::string>& parts)
{
    // The list must name at least one part, because front() of an empty vector is undefined.
    Chain chain{MakeElement(parts.front())};
    chain.front()->AddToProject();
    for (std::size_t i = 1; i < parts.size(); ++i)
        chain.push_back(AttachElement(parts[i], chain.back()->GetPort(1)));
    return chain;
}

void Lock(const MEPObjectRef& object)
{
    object->GetSymbol()->SetLockId(Elvo::GeneralElem::LockedByUser);
}

/// The decisions of a network about offsetting one of its elements in the plan.
struct PreparedOffset {
    explicit PreparedOffset(const MEPObjectRef& start)
        : tables(start, start->GetPort(0), start->GetLocation(), Kelvra::UnitZ),
          token(start, tables),
          result(Editing::TraverseNetwork(token))
    {
    }

    Kelvra::Vector3 MoveOf(const MEPObjectRef& object, const Kelvra::Vector3& offset) const
    {
        return token.GetMoveTransform(object).MultiplyVector(offset);
    }

    // Declaration order matters here: the token is built from the tables, and the initialiser of
    // result walks the network with the finished token.
    Editing::OffsetTables tables;
    Editing::OffsetPrepareToken token;
    ErrorCode result;
};

class WalkAnswers : public Scenario {};

TEST_F(WalkAnswers, CollectingStopsAtEquipmentOnRequest)
{
    const Chain chain =
        PlaceChain({"Pipe Straight 13", "Close Coupled End Suct Pump 13", "Pipe Straight 13"});
    for (const bool stopAtEquipment : {true, false}) {
        Editing::CollectToken token(chain[0], stopAtEquipment);
        EXPECT_EQ(Editing::TraverseNetwork(token), NoError);
        EXPECT_TRUE(token.IsVisited(chain[1]));
        EXPECT_EQ(token.IsVisited(chain[2]), !stopAtEquipment);
    }
    EXPECT_EQ(PreparedOffset(chain[1]).result, ErrBadData) << "equipment cannot be offset";
}

TEST_F(WalkAnswers, AnOffsetFailsWhereItWouldHaveToChangeWhatItMayNot)
{
    using Obstacle = std::function<void(const Chain&)>;
    struct Row {
        Obstacle obstacle;
        ErrorCode result;
    };
    // A lock on the picked duct fails the offset, but a lock on the bend beside it does not.
    // Making that bend a proxy, or shifting the last duct by 0.1 after joining, does.
    const Row rows[] = {
        {[](const Chain&) {}, NoError},
        {[](const Chain& chain) { Lock(chain[0]); }, ErrBadData},
        {[](const Chain& chain) { Lock(chain[1]); }, NoError},
        {[](const Chain& chain) { chain[1]->GetSymbol()->SetProxy(true); }, ErrBadData},
        {[](const Chain& chain) {
             chain[2]->MoveBy({0, 0.1, 0});
         },
         ErrBadData},
    };
    for (const Row& row : rows) {
        // A fresh chain for each row keeps one obstacle from carrying over into the next.
        const Chain chain = PlaceChain({Duct, Bend, Duct});
        row.obstacle(chain);
        EXPECT_EQ(PreparedOffset(chain[0]).result, row.result) << &row - rows;
    }
}

TEST_F(WalkAnswers, TheSegmentBeforeALockedOneTakesUpTheMove)
{
    const Chain chain = PlaceChain({Duct, Bend, Duct, Duct, Duct});
    Lock(chain[3]);
    const PreparedOffset offset(chain[0]);
    EXPECT_EQ(offset.result, NoError);
    // With chain[3] locked, chain[2] changes its length instead, the move ends at port 0 of
    // chain[3], and chain[4] stays out of it.
    EXPECT_TRUE(offset.token.IsStretched(chain[2]));
    EXPECT_TRUE(offset.token.IsPortBlocked(chain[3]->GetPort(0)));
    EXPECT_FALSE(offset.token.IsAffected(chain[4]));
}

TEST_F(WalkAnswers, NothingFollowsBehindAFlexibleDuct)
{
    const Chain chain = PlaceChain({Duct, "Flexible Duct 13", Duct});
    const PreparedOffset offset(chain[0]);
    EXPECT_EQ(offset.result, NoError);
    EXPECT_TRUE(offset.token.IsMoved(chain[0]));
    EXPECT_FALSE(offset.token.IsMoved(chain[2]));
}

TEST_F(WalkAnswers, ATransitionIsCarriedByTheBendAtItsLargerEnd)
{
    const MEPObjectRef duct = MakeElement(Duct, {0.2, 0.1, Topology::Shape::Rectangle});
    duct->AddToProject();
    const MEPObjectRef transition = AttachElement("Duct Transformer 13", duct->GetPort(1));
    const MEPObjectRef bend = AttachElement(Bend, transition->GetPort(1));
    AttachElement(Duct, bend->GetPort(1));

    const PreparedOffset offset(duct);
    ASSERT_EQ(offset.result, NoError);
    // Only the y part of {0.3, 0.5, 0} is left for the bend, and the transition must get the same
    // move to stay with it.
    EXPECT_THAT(offset.MoveOf(bend, {0.3, 0.5, 0}), At(0, 0.5, 0));
    EXPECT_THAT(offset.MoveOf(transition, {0.3, 0.5, 0}), At(0, 0.5, 0));
}

}  // namespace
