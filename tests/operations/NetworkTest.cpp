/*
 * Builds small duct networks and checks what the walks over them collect, in which order, and
 * where they stop. Bare chains of objects serve the walks that need ports alone, while runs laid
 * by the DuctRuns fixture serve the tests that need symbols, layers or take-offs. Later tests
 * change a proxy flag, layer flag, lock, owner or group, and ask again whether an element is
 * editable or blocked. Port numbers carry the meaning throughout: 0 and 1 are the ends of a
 * segment, and further ports hold its take-offs.
 */
#include "host/elements/Attributes.h"
#include "host/elements/Symb.h"
#include "tests/operations/DuctRuns.h"
#include "topology/DuctConnector.h"
#include "utility/elements/Attributes.h"
#include "utility/elements/Editability.h"
#include "utility/elements/ElementGroups.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/network/CollectToken.h"
#include "utility/network/ResizePath.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/MepPortPair.h"
#include "utility/runs/RunWalks.h"

namespace {

using namespace Editing;
using namespace Testing;
using namespace Utility;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char TakeOffPart[] = "Duct Take-off 13";

class Network : public DuctRuns {};

/// Objects without elements are enough for a walk.
std::vector<MEPObjectRef> MakeBareChain(std::size_t length)
{
    std::vector<MEPObjectRef> chain;
    while (chain.size() < length) {
        const MEPObjectRef object = Ledra::New<ObjectModel::DuctRigidSegment>();
        object->AppendPort(Ledra::New<Topology::DuctConnector>());
        object->AppendPort(Ledra::New<Topology::DuctConnector>());
        // Port 1 of each object meets port 0 of the next, so port 0 of the first and port 1 of the
        // last stay open. The ring test closes the chain through just these two.
        if (!chain.empty()) chain.back()->GetPort(1)->ConnectTo(object->GetPort(0));
        chain.push_back(object);
    }
    return chain;
}

std::vector<ConstMEPObjectRef> CollectFrom(const ConstMEPObjectRef& start)
{
    CollectToken token(start, /*stopAtEquipment=*/true);
    EXPECT_EQ(TraverseNetwork(token), NoError);
    return token.GetCollected().GetMembers();
}

TEST_F(Network, AWalkOverAHundredThousandElementsDoesNotOverflowTheStack)
{
    // A walk that called itself for each neighbour would nest about 100,000 calls deep here, so
    // the walk has to keep its pending objects on the heap.
    const std::vector<MEPObjectRef> chain = MakeBareChain(100'000);
    EXPECT_EQ(CollectFrom(chain.front()).size(), chain.size());
    EXPECT_EQ(SplitIntoConnectedGroups(chain).at(0).GetSize(), chain.size());
}

TEST_F(Network, EveryWalkGoesRoundARingOnce)
{
    const std::vector<MEPObjectRef> ring = MakeBareChain(3);
    ring[2]->GetPort(1)->ConnectTo(ring[0]->GetPort(0));
    // ring[2] hangs on port 0 of the start and ring[1] on port 1, which is why the last object
    // comes before the middle one.
    EXPECT_THAT(CollectFrom(ring[0]), ElementsAre(ring[0], ring[2], ring[1]));
    EXPECT_EQ(CollectRunObjects(ring[0]->GetPort(0), nullptr), ring);
    EXPECT_EQ(CollectChainOwners({ring[0]->GetPort(0), ring[1]->GetPort(0)}), ring);

    // A closed ring has no open end, so the walk must notice that it is back at its start and
    // leave the second port unset instead of circling.
    MepPortPair run{ring[0]->GetPort(0), nullptr};
    run.FollowChainToOpenEnd();
    EXPECT_TRUE(run.HasOnlyFirst());

    // Parting ring[2] from ring[0] gives the same pair an end to find: port 1 of ring[2].
    ring[2]->GetPort(1)->Disconnect();
    run.FollowChainToOpenEnd();
    EXPECT_EQ(run.second, ring[2]->GetPort(1));
    // ring[1] is still joined to ring[2] here. The end ports of the two given objects bound the
    // walk, so ring[2] stays out.
    EXPECT_THAT(CollectChainOwners(GetRunEndPorts({ring[0], ring[1]})), ElementsAre(ring[0], ring[1]));
}

TEST_F(Network, ObjectsJoinedOnlyThroughAnOutsiderFallIntoDifferentGroups)
{
    const std::vector<MEPObjectRef> chain = MakeBareChain(4);
    // chain[2] is left out, and chain[3] touches the rest through it alone, so chain[3] forms a
    // group of its own. chain[1] is given twice but appears once, and the groups follow the order
    // in which their first members were given.
    const auto groups = SplitIntoConnectedGroups(std::vector{chain[3], chain[1], chain[0], chain[1]});
    EXPECT_THAT(groups,
                ElementsAre(testing::Property(&ConnectedSet::GetMembers, ElementsAre(chain[3])),
                            testing::Property(&ConnectedSet::GetMembers, ElementsAre(chain[1], chain[0]))));
}

TEST_F(Network, TheResizePathLiesBetweenTheTwoConnectionsFromWhicheverSideTheyArePicked)
{
    const Segments ducts = LayRun({1, 1, 1, 1});
    // The two start ports face each other at one joint, as do the two end ports. All four pairings
    // must therefore give the same path.
    for (const PortRef& start : {ducts[0]->GetPort(1), ducts[1]->GetPort(0)}) {
        for (const PortRef& end : {ducts[2]->GetPort(1), ducts[3]->GetPort(0)})
            EXPECT_THAT(CollectResizePath(start, end), ElementsAre(ducts[1], ducts[2]));
        // Both picks lie at one joint, and in the second round they are the very same port, so
        // nothing lies between them.
        EXPECT_THAT(CollectResizePath(start, ducts[1]->GetPort(0)), IsEmpty());
    }

    // ducts[3] is part of neither path below. It is joined to the end port of the second one,
    // though, and a proxy there is enough to leave that path empty.
    Edit([&] { ducts[3]->GetSymbol()->SetProxy(true); });
    EXPECT_THAT(CollectResizePath(ducts[1]->GetPort(0), ducts[1]->GetPort(1)), ElementsAre(ducts[1]));
    EXPECT_THAT(CollectResizePath(ducts[1]->GetPort(0), ducts[2]->GetPort(1)), IsEmpty());
}

TEST_F(Network, APathRunsFromATakeOffIntoTheRunButNotOnToAnotherTakeOffOfItsSegment)
{
    const Segments ducts = LayRun({4, 1});
    const MEPObjectRef first = Insert(TakeOffPart, ducts[0], 1);
    const MEPObjectRef second = Insert(TakeOffPart, ducts[0], 3);
    // Port 0 of a take-off is its branch outlet and port 1 sits on the segment, so this path
    // enters through the branch and leaves at the far end of the run.
    EXPECT_THAT(CollectResizePath(first->GetPort(0), ducts[1]->GetPort(1)),
                ElementsAre(first, ducts[0], ducts[1]));
    EXPECT_THAT(CollectResizePath(first->GetPort(0), second->GetPort(0)), IsEmpty());
}

TEST_F(Network, ASegmentAndItsTakeOffsAnswerAsOneUnit)
{
    const Segments ducts = LayRun({4, 1});
    // The far take-off goes in first and gets side port 2 of the segment, the near one gets port
    // 3. The order along the segment must come from the positions, not from the port numbers.
    const MEPObjectRef far = Insert(TakeOffPart, ducts[0], 3);
    const MEPObjectRef near = Insert(TakeOffPart, ducts[0], 1);
    const MEPObjectRef branch = Attach("Duct Straight 13", far->GetPort(0));

    const UnitManager unit(ducts[0], ducts[0]->GetPort(0));
    EXPECT_THAT(unit.GetTakeOffsAlongSegment(), ElementsAre(near, far));
    // Free ports do not count: port 0 of the segment and the outlet of the near take-off lead
    // nowhere. Joints between the segment and its own take-offs are internal and do not count
    // either.
    EXPECT_THAT(unit.GetConnectedExternalPorts(), ElementsAre(ducts[0]->GetPort(1), far->GetPort(0)));
    EXPECT_THAT(unit.GetConnectedBranchPorts(), ElementsAre(far->GetPort(0)));
    EXPECT_EQ(UnitManager(near, near->GetPort(0)).GetReferencePort(), ducts[0]->GetPort(3));
    EXPECT_THAT(UnitManager(branch).GetTakeOffs(), IsEmpty());

    EXPECT_TRUE(unit.IsEditable());
    // The unit was built before this change and is not built again, so its answers must reflect
    // the present state of its members.
    Edit([&] { near->GetSymbol()->SetProxy(true); });
    EXPECT_FALSE(unit.IsEditable());
    EXPECT_TRUE(unit.HasBlockedMember());
}

TEST_F(Network, EachKindOfProtectionBlocksAnElementOrOnlyKeepsItFromBeingEdited)
{
    using BexelAttr::Layer;
    const auto flagLayer = [](std::uint16_t flag) {
        // The flag is captured by value because the returned function runs after flagLayer has
        // ended.
        return [flag](const MEPObjectRef& duct) {
            Ledra::ConstCast(GetLayerAttributeRef(duct->GetLayer()))->SetFlags(flag);
        };
    };
    // Reservation and a locked layer block only while ownership is checked; a proxy and a plain
    // object block either way. The last three rows block nothing and merely rule out editing.
    const struct {
        const char* name;
        std::function<void(const MEPObjectRef&)> protect;
        bool blocked;
        bool blockedWhoeverOwnsIt;
    } rows[] = {
        {"reserved", [](auto& duct) { duct->GetSymbol()->SetOwnerUser(7); }, true, false},
        {"locked layer", flagLayer(Layer::Locked), true, false},
        {"proxy", [](auto& duct) { duct->GetSymbol()->SetProxy(true); }, true, true},
        {"plain object", [](auto& duct) { duct->GetSymbol()->SetAsExtended(false); }, true, true},
        {"protected layer", flagLayer(Layer::Protected), false, false},
        {"locked", [](auto& duct) { duct->GetSymbol()->SetLockId(BexelElem::Symb::LockedByUser); }, false,
         false},
        {"grouped", [](auto& duct) { GroupElementsOfObjects({duct}); }, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Flags set on a layer reach everything on it, so each row starts anew to keep the row
        // before from deciding its result.
        RunUnchecked("new");
        const MEPObjectRef duct = MakeElement("Duct Straight 13");
        duct->AddToProject();
        EXPECT_TRUE(IsElementEditable(duct));
        row.protect(duct);
        EXPECT_FALSE(IsElementEditable(duct));
        EXPECT_EQ(IsElementBlocked(/*checkOwnership=*/true, duct), row.blocked);
        EXPECT_EQ(IsElementBlocked(/*checkOwnership=*/false, duct), row.blockedWhoeverOwnsIt);
    }
    // An object without an element behind it does not count as editable.
    EXPECT_FALSE(IsElementEditable(MakeBareChain(1)[0]));

    RunUnchecked("new");
    const MEPObjectRef grouped = MakeElement("Duct Straight 13");
    grouped->AddToProject();
    GroupElementsOfObjects({grouped});
    RunUnchecked("switch suspend-groups on");
    EXPECT_TRUE(IsElementEditable(grouped));
}

TEST_F(Network, ASystemServesItsOwnDomainsAndShowingALayerAlsoUnlocksIt)
{
    using BexelAttr::Layer;
    using Topology::Domain;
    constexpr std::int16_t Supply = 2;
    EXPECT_TRUE(IsMEPSystemUsableForDomain(Supply, Domain::Duct));
    EXPECT_FALSE(IsMEPSystemUsableForDomain(Supply, Domain::Pipe));
    EXPECT_FALSE(IsMEPSystemUsableForDomain(99, Domain::Duct));
    EXPECT_TRUE(IsMEPSystemUsableForDomain(0, Domain::CableCarrier));

    const auto layer = Ledra::ConstCast(GetLayerAttributeRef(1));
    layer->SetFlags(Layer::Locked);
    ShowLayer(1, /*show=*/false);
    // Hiding adds its flag and keeps the lock, whereas showing clears both.
    EXPECT_EQ(layer->GetFlags(), Layer::Locked | Layer::Hidden);
    ShowLayer(1, /*show=*/true);
    EXPECT_EQ(layer->GetFlags(), 0);
}

}  // namespace
