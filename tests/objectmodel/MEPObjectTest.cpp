/*
 * Works on MEP elements one at a time or in small assemblies: it moves, fits, resizes, damages,
 * deletes and looks them up, then reads geometry, ports and the project dump. One group of tests
 * sets defaults that leave a part with too few connections and runs whole routing scripts over it,
 * to see that the work goes on or is refused without spoiling what is there. An MEP object and the
 * host element it belongs to are separate things here, and several tests delete the first while
 * keeping the second. Others add a part to the library or swap the host's function table.
 */
#include "host/HostApi.h"
#include "host/database/IdSpace.h"
#include "host/elements/Label.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/services/FunctionTable.h"
#include "host/services/HostServices.h"
#include "objectmodel/DebugInfo.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPBoundingBoxQuery.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"
#include "standin/elements/Stories.h"
#include "standin/interaction/HostFunctions.h"
#include "standin/library/PartLibrary.h"
#include "tests/support/Elements.h"
#include "utility/ports/MepPortPair.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <utility>

namespace {

using namespace ObjectModel;
using namespace Testing;
using namespace Topology;
using Kelvra::HalfPi;
using Kelvra::Pi;

constexpr char Duct[] = "Duct Straight 13";
constexpr char Bend[] = "Duct Bend 13";
constexpr char Tee[] = "Duct Tee 13";
// The elevation at which a new element stands until it is moved.
constexpr double Level = 2.4;
// Width and height differ, so a quarter turn that swaps them can be seen.
constexpr PortSize Flat{0.4, 0.2, Shape::Rectangle};

// An element from MakeElement is loose until AddToProject. Tests that look at the project's
// elements, undo or bounding boxes need this one.
MEPObjectRef PlaceElement(const char* part)
{
    const MEPObjectRef object = MakeElement(part);
    object->AddToProject();
    return object;
}

// Writes straight into the connection table and goes past the port objects, so the two can be made
// to disagree. Rows count from 1 and ports from 0: row 2 belongs to port 1.
void SetCell(const MEPObjectRef& object, int row, int column, double value)
{
    object->ModifyParams(
        [&](Params& params) { SetNumArrayParam(params, Param::NumConnectionData, row, column, value); });
}

class MEPObjects : public Scenario {};

TEST_F(MEPObjects, PortsFollowTheElementWhenItIsTurnedAndMirrored)
{
    const MEPObjectRef duct = MakeElement(Duct);
    duct->SetLocation({10, 5, 0});
    duct->GetSymbol()->SetAngle(HalfPi);
    // The duct is 1 long and starts at 10 5, so after a quarter turn it ends at 10 6. The relative
    // position keeps the turn but leaves out the location.
    EXPECT_THAT(duct->GetPort(1)->GetPosition(), At(10, 6, 0));
    EXPECT_THAT(duct->GetPort(1)->GetRelativePosition(), At(0, 1, 0));

    duct->GetSymbol()->SetReflected(true);
    // The mirror acts before the turn: (1, 0) becomes (-1, 0) and then (0, -1), which is 10 4 in
    // the plan.
    EXPECT_THAT(duct->GetPort(1)->GetPosition(), At(10, 4, 0));
    // The way back has to undo the mirror and the turn in the reverse order, or the point would
    // not return.
    EXPECT_THAT(duct->WorldToLocalPoint(duct->LocalToWorldPoint({1, 2, 3})), At(1, 2, 3));
}

TEST_F(MEPObjects, AnElementKeepsItsElevationWhenItChangesStory)
{
    Standin::GetStories()->SetFloors({{0, 0.0, "Ground Floor"}, {1, 3.0, "First Floor"}});
    const MEPObjectRef duct = MakeElement(Duct);
    duct->SetFloorNumber(1);
    EXPECT_THAT(duct->GetElevation(), Near(Level));
    // The level counts from the element's floor, the elevation from zero: on a floor at 3.0 the
    // level is 2.4 - 3.0 = -0.6.
    EXPECT_THAT(duct->GetSymbol()->GetLevel(), Near(Level - 3.0));
}

TEST_F(MEPObjects, ATinyMoveNeedsForceAndTheLabelFollowsOnRequest)
{
    const MEPObjectRef duct = MakeElement(Duct);
    const auto label = BexelElem::Label::CreateAssociativeLabel(duct->GetSymbol(), {});
    // The move is too small to be carried out unless it is forced. The 9 is never applied in
    // either case, as a move in plan ignores the height.
    duct->MoveInPlan({5e-6, 0, 9});
    EXPECT_THAT(duct->GetLocation(), At(0, 0, Level));
    duct->MoveInPlan({5e-6, 0, 9}, {.force = true});
    duct->MoveBy({0, 2, 1}, {.moveLabel = true});
    EXPECT_THAT(duct->GetLocation(), At(5e-6, 2, Level + 1));
    EXPECT_THAT(duct->GetSymbol()->GetReferenceZValue(), Near(Level + 1));
    // The label was not asked to follow the forced move, so it shows only the 2 from the second
    // one.
    EXPECT_EQ(label->GetPointerCoords(), (VM::Coord2{0, 2}));

    EXPECT_TRUE(duct->CloneElement(/*keepLabel=*/true)->GetLabel());
    EXPECT_FALSE(duct->CloneElement(/*keepLabel=*/false)->GetLabel());
}

TEST_F(MEPObjects, TheRollTurnsAFittingAboutTheTargetsAxisAndAQuarterTurnSwapsItsSizes)
{
    const MEPObjectRef duct = MakeElement(Duct, Flat);
    duct->GetSymbol()->SetAngle(HalfPi);
    struct Row {
        double roll;
        Kelvra::Vector3 outlet;
        double width;
    };
    // The duct points along y, so the roll swings the outlet from -x through straight up to +x. At
    // the quarter turn the bend lies on its side and reports the duct's height of 0.2 as its
    // width.
    for (const Row& row : {Row{0, {-1, 0, 0}, 0.4}, Row{HalfPi, {0, 0, 1}, 0.2}, Row{Pi, {1, 0, 0}, 0.4}}) {
        const MEPObjectRef bend = MakeElement(Bend);
        // A mirrored bend has to land on the same outlets, so the fit must allow for the mirror.
        bend->GetSymbol()->SetReflected(true);
        ASSERT_TRUE(bend->FitToPort(bend->GetPort(0), duct->GetPort(1), row.roll));
        EXPECT_THAT(bend->GetPort(0)->GetPosition(), At(0, 1, Level));
        EXPECT_THAT(bend->GetPort(1)->GetDirection(), At(row.outlet.x, row.outlet.y, row.outlet.z));
        EXPECT_THAT(bend->GetPort(1)->GetWidth(), Near(row.width));
        EXPECT_TRUE(bend->HasNoVerticalProfiledPort()) << "a riser is not tilted";
    }
}

TEST_F(MEPObjects, AnElementThatDoesNotFitStaysWhereItIs)
{
    const MEPObjectRef pump = MakeElement("Close Coupled End Suct Pump 13");
    // A pump does not adopt the size of its neighbour, so a pipe of 0.3 has nothing to fit to.
    const MEPObjectRef pipe = MakeElement("Pipe Straight 13", {0.3, 0.3, Shape::Circle});
    EXPECT_FALSE(pump->FitToPort(pump->GetPort(0), pipe->GetPort(1), 0.0));
    EXPECT_THAT(pump->GetLocation(), At(0, 0, Level));

    // Taken before the attempt, because elements made while orientations are tried out must be
    // gone again, even when none of them fits.
    const Json loose = Dump()["loose"];
    EXPECT_TRUE(pump->PlaceToPort(pump->GetPort(0), pipe->GetPort(1)).rolls.empty());
    EXPECT_EQ(Dump()["loose"], loose);
}

TEST_F(MEPObjects, AResizedBendKeepsItsCornerUnlessItIsLocked)
{
    const MEPObjectRef bend = PlaceElement(Bend);
    // Read before the resize. Larger ports change the length of the legs, so the element itself
    // has to shift for its corner to stay put.
    const Kelvra::BasicPoint corner = bend->GetReferencePoint();
    const PortSize large{0.9, 0.6, Shape::Rectangle};
    ASSERT_TRUE(bend->ResizePorts(large, bend->GetPorts()));
    EXPECT_EQ(bend->GetPort(1)->GetSize(), large);
    EXPECT_THAT(bend->GetReferencePoint(), At(corner.x, corner.y, corner.z));
    EXPECT_FALSE(bend->ResizePorts(Flat, {MakeElement(Duct)->GetPort(0)})) << "another element's port";

    bend->GetSymbol()->SetLockId(Elvo::GeneralElem::LockedByUser);
    EXPECT_FALSE(bend->ResizePorts(Flat, bend->GetPorts()));
    // The refused call must leave the ports alone and not stop halfway.
    EXPECT_EQ(bend->GetPort(0)->GetSize(), large);
}

TEST_F(MEPObjects, RemovingAPortFreesItsPartnerAndMovesTheLaterPortsUp)
{
    const MEPObjectRef tee = PlaceElement(Tee);
    const std::vector<PortRef> ports = tee->GetPorts();
    const MEPObjectRef neighbour = AttachElement(Duct, ports[1]);
    EXPECT_EQ(tee->FindPortConnectedTo(neighbour), ports[1]);
    // The port is at that position but is taken, so a search for free ports must pass over it.
    EXPECT_FALSE(tee->FindPortAt(ports[1]->GetPosition(), /*onlyFree=*/true));

    // The port belongs to the tee, so its neighbour may not remove it, and the failed call must
    // leave the connection standing.
    EXPECT_NE(neighbour->RemovePort(ports[1]), NoError);
    EXPECT_TRUE(ports[1]->IsConnected());
    EXPECT_EQ(tee->RemovePort(ports[1]), NoError);
    EXPECT_FALSE(neighbour->GetPort(0)->IsConnected());
    // References taken earlier stay usable: the removed port reports -1, and the one that was at
    // index 2 now reports 1.
    EXPECT_EQ(ports[1]->GetIndex(), -1);
    EXPECT_EQ(ports[2]->GetIndex(), 1);
}

TEST_F(MEPObjects, MeasuringAndDeletingLeaveNothingBehind)
{
    const MEPObjectRef duct = PlaceElement(Duct);
    const MEPObjectRef tee = AttachElement(Tee, duct->GetPort(1), Pi);
    const double halfLength = GetNumParam(tee->GetAddParPtr(), Param::StraightLength) / 2;
    // The result is in the coordinates of an unplaced tee, so neither the duct it hangs on nor the
    // half turn shows in it: just half the run's length along x.
    EXPECT_THAT(tee->MeasureUnplacedCopy(), At(halfLength, 0, 0));

    MEPObject::DeleteElement(tee);
    // Deleting an element must free the port of its partner too.
    EXPECT_FALSE(duct->GetPort(1)->IsConnected());
    EXPECT_EQ(Dump()["elements"].size(), 1u);
    EXPECT_EQ(Dump()["loose"], 0);
}

TEST_F(MEPObjects, ACopyInAWorkSpaceHasItsOriginalsBoxMovedAlong)
{
    const MEPObjectRef duct = PlaceElement(Duct);
    Ledra::IdSpace space("trial");
    space.CopyObjects({duct->GetSymbol()});
    // Gives the object that goes with the copied element, so the move below leaves the original
    // alone.
    const MEPObjectRef copy = space.Rebind(duct);
    copy->MoveBy({3, 0, 0});
    // The duct reaches from 0 to 1 and its copy was moved by 3, hence 4.
    EXPECT_THAT(copy->GetBoundingBox3D().value().xMax, Near(4));
    // An element that was never placed in the project has no box.
    EXPECT_FALSE(MakeElement(Duct)->GetBoundingBox3D());
}

TEST_F(MEPObjects, EachKindOfDamageIsFoundByTheCheckThatLooksForIt)
{
    using Damage = std::function<void(const MEPObjectRef&)>;
    struct Row {
        Damage damage;
        // The optional check that has to be switched on for this damage to be found. It stays
        // empty where the basic check is enough.
        ConsistencyChecks needs;
    };
    const Row rows[] = {
        {[](auto& bend) { UnmarkMEPSymbol(bend->GetSymbol()); }},
        {[](auto& bend) { bend->GetSymbol()->SetCreatorToolUnID({}); }},
        {[](auto& bend) { bend->GetSymbol()->SetLibPartId(MakeElement(Tee)->GetSymbol()->GetLibPartId()); }},
        {[](auto& bend) { bend->RemovePort(bend->GetPort(1)); }},
        {[](auto& bend) { SetCell(bend, 2, PortColumn::ConnectorClass, 2); }},
        {[](auto& bend) { SetCell(bend, 2, PortColumn::Direction, 0.5); }},
        {[](auto& bend) {
             // The bend is still sound in itself. Only a comparison with the duct it is joined to
             // shows the gap of 0.01.
             bend->MoveBy({0.01, 0, 0});
         },
         {.compatibility = true}},
        {[](auto& bend) { bend->GetPort(0)->Disconnect(); }, {.connectedData = true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        // Each kind of damage gets a new bend on a new duct, since the damage is not undone.
        const MEPObjectRef bend = AttachElement(Bend, PlaceElement(Duct)->GetPort(1));
        ASSERT_TRUE(bend->IsConsistent({.connectedData = true, .compatibility = true}));
        row.damage(bend);
        EXPECT_EQ(bend->CheckConsistency(row.needs), Consistency::Inconsistent);
        // Without the optional checks, damage that needs one of them must go unnoticed, and any
        // other must be found all the same.
        EXPECT_EQ(bend->IsConsistent({}), row.needs.compatibility || row.needs.connectedData);
    }

    const MEPObjectRef stranger = MakeElement(Bend);
    stranger->GetSymbol()->SetLibPartId({{VM::Guid(1, 2), VM::Guid(3, 4)}, "Lost Part"});
    // A part that cannot be found has a result of its own, distinct from Inconsistent.
    EXPECT_EQ(stranger->CheckConsistency({}), Consistency::UnknownPart);
}

TEST_F(MEPObjects, APlainObjectBecomesAnMEPElementOnlyOnce)
{
    const MEPObjectRef former = MakeElement(Tee, Flat);
    const auto element = former->GetSymbol();
    UnmarkMEPSymbol(element);
    EXPECT_FALSE(IsMEPSymbol(element));
    EXPECT_TRUE(IsMEPLibraryPartElement(element));
    EXPECT_FALSE(MEPObject::CreateForElement(element)) << "its former object is still linked";

    // Removes only the MEP object. The element stays with its parameters, which is why the tee
    // made next has the ports and sizes of the former one.
    Ledra::Delete(former);
    Subtype subtype = Subtype::None;
    const MEPObjectRef tee = MEPObject::CreateForElement(element, nullptr, &subtype);
    EXPECT_EQ(subtype, Subtype::DuctTee);
    EXPECT_EQ(MEPObjectOfSymbol(element), tee);
    EXPECT_EQ(GetCreatorToolDomain(tee), Domain::Duct);
    EXPECT_EQ(tee->GetPort(0)->GetSize(), Flat);
    EXPECT_TRUE(tee->IsConsistent({}));
}

TEST_F(MEPObjects, ARowOfAnUnknownConnectorClassGetsNoPort)
{
    const MEPObjectRef former = MakeElement(Tee);
    const auto element = former->GetSymbol();
    // Written before the object is deleted, so that the next object reads it from the element when
    // it builds its ports.
    SetCell(former, 2, PortColumn::ConnectorClass, 5);
    Ledra::Delete(former);

    const MEPObjectRef tee = MEPObject::CreateForElement(element);
    EXPECT_EQ(tee->GetPortCount(), 2);
    // Three rows but two ports: the table no longer matches the ports, and the object has to say
    // so.
    EXPECT_TRUE(tee->IsConnectionDataOutdated());
}

TEST_F(MEPObjects, AStraightThatItsPartLeftWithOneEndCanStillBePickedAndRoutedOver)
{
    // With its default set to one connection, the duct from 0 0 to 3 0 has no port at its far end.
    // The script picks it in the middle and takes a route across the same point.
    RunUnchecked(R"(tool Duct
                    default MEP_StraightLength 3
                    default MEP_NumberConnections 1
                    click 0 0
                    pick 1.5 0
                    cancel
                    press "Start Routing"
                    click 1.5 3
                    hover 1.5 0
                    cancel
                    cancel)");
    EXPECT_TRUE(Dump()["palette"].empty());
    // The route was cancelled, so the duct's creation is the only step left.
    EXPECT_THAT(UndoNames(), testing::ElementsAre("Create Duct"));
}

TEST_F(MEPObjects, ARouteFromTheFreeEndOfAOneEndedStraightStartsBesideItAndLeavesItAsItIs)
{
    // The default is set back to two connections after the first click, so only the first duct is
    // broken and the route's own straights are whole.
    RunUnchecked(R"(tool Duct
                    default MEP_StraightLength 3
                    default MEP_NumberConnections 1
                    click 0 0
                    default MEP_NumberConnections 2
                    press "Start Routing"
                    click 0 0
                    click 0 3
                    click 3 3
                    press "Finish Routing"
                    check)");
    const Json broken = Dump()["elements"][0];
    EXPECT_EQ(broken["parameters"]["MEP_StraightLength"], 3.0);
    EXPECT_EQ(broken["ports"].size(), 1u);
    // The route starts at the very point where this port lies, yet must not join it.
    EXPECT_EQ(broken["ports"][0]["partner"], nullptr);
    // The check finds the broken straight, and only that.
    EXPECT_EQ(Dump()["selection"], Json({1}));
    EXPECT_THAT(UndoNames(), testing::ElementsAre("Create Duct", "Routing"));
}

TEST_F(MEPObjects, WorkThatNeedsADefaultThatItsPartLeftWithOneEndGoesOnWithoutIt)
{
    // A route that leaves the port of an in-line device.
    const std::string fromDevice = "tool DIL\nclick 0 0\ntool Duct\npress \"Start Routing\"\nclick 0.3 0\n";
    struct Case {
        const char* name;
        std::string script;
        // The class whose default part has just one connection. No element of it may be left in
        // the project, while the other elements of the work may.
        const char* brokenClass;
    };
    const Case cases[] = {
        {"a route's straight",
         R"(tool Duct
            default MEP_NumberConnections 1
            press "Start Routing"
            click 0 0
            click 0 3
            press "Finish Routing")",
         "DuctRigidSegment"},
        {"a route that turns",
         R"(tool DBF
            default MEP_NumberConnections 1
            tool Duct
            press "Start Routing"
            click 0 0
            click 0 3
            click 3 3
            press "Finish Routing")",
         "DuctBend"},
        {"a route that changes size",
         R"(tool DTF
            default MEP_NumberConnections 1
            tool Duct
            press "Start Routing"
            click 0 0
            click 3 0
            set Width 0.3
            click 6 0
            press "Finish Routing")",
         "DuctTransition"},
        {"a take-off that a route sets into a run",
         R"(press "Start Routing"
            click 0 0
            click 6 0
            press "Finish Routing"
            tool DTOJ
            default MEP_NumberConnections 1
            tool Duct
            press "Start Routing"
            click 3 -2
            click 3 0
            choose 3 2
            press OK
            cancel
            cancel)",
         "DuctTakeOff"},
        {"Insert Node on a straight",
         R"(press "Start Routing"
            click 0 0
            click 6 0
            press "Finish Routing"
            tool DBF
            default MEP_NumberConnections 1
            pick 3 0
            action "Insert Node")",
         "DuctBend"},
        {"a route that turns at a device's port",
         "tool DBF\ndefault MEP_NumberConnections 1\n" + fromDevice +
             "click 0.3 3\nclick 3 3\npress \"Finish Routing\"",
         "DuctBend"},
        {"a route from a terminal",
         R"(tool DBF
            default MEP_NumberConnections 1
            tool DFT
            click 0 0
            tool Duct
            press "Start Routing"
            click 0 0)",
         "DuctBend"},
        {"a route that turns on its way to a straight's end",
         R"(tool DBF
            default MEP_NumberConnections 1
            tool Duct
            press "Start Routing"
            click 0 0
            click 3 0
            press "Finish Routing"
            press "Start Routing"
            click 5 3
            click 5 0
            click 3 0
            cancel)",
         "DuctBend"},
        {"a route of another size to a straight's end",
         R"(tool DTF
            default MEP_NumberConnections 1
            tool Duct
            press "Start Routing"
            click 0 0
            click 3 0
            press "Finish Routing"
            set Width 0.3
            press "Start Routing"
            click 6 0
            click 3 0
            cancel)",
         "DuctTransition"},
        {"a straight from a device's port",
         R"(tool DRS
            default MEP_NumberConnections 1
            tool DIL
            click 0 0
            tool Duct
            set Width 0.3
            press "Start Routing"
            click 0.3 0
            click 3 0
            press "Finish Routing")",
         "DuctRigidSegment"},
        {"a round route to a terminal",
         R"(tool DBF
            default MEP_NumberConnections 1
            tool DFT
            click 3 0
            tool Duct
            press Circular
            set Width 0.2
            press "Routing Options"
            choose "Connection Type" "Simple Body"
            press "Start Routing"
            click 0 0
            click 3 0
            cancel
            cancel
            press Rectangular)",
         "DuctBend"},
        {"a route of another size from a device's port",
         "tool DTF\ndefault MEP_NumberConnections 1\n" + fromDevice +
             "set Width 0.3\nclick 3 0\npress \"Finish Routing\"",
         "DuctTransition"},
        {"a route from a device's port to a straight's end",
         R"(tool DBF
            default MEP_NumberConnections 1
            tool Duct
            press "Start Routing"
            click 2 3
            click 2 1
            press "Finish Routing"
            tool DIL
            click 0 0
            tool Duct
            press "Start Routing"
            click 0.3 0
            click 2 1
            cancel
            cancel)",
         "DuctBend"},
        {"a flexible route",
         R"(tool FD
            default MEP_NumberConnections 1
            tool Duct
            press Circular
            press Flexible
            press "Start Routing"
            click 0 0
            click 3 0
            click 3 3
            press "Finish Routing"
            answer Cancel
            press Rectangular)",
         "DuctFlexibleSegment"},
    };
    for (const auto& [name, script, brokenClass] : cases) {
        SCOPED_TRACE(name);
        // Each script spoils a default, so each must start from an empty project with its defaults
        // reset, or the damage would reach the next case.
        Run("new reset\n" + script);
        const Json dump = Dump();
        for (const Json& element : dump["elements"]) EXPECT_NE(element["class"], brokenClass);
        // Going on without the element must also not put anything into the report.
        EXPECT_THAT(ReportLines(), testing::IsEmpty());
    }
}

TEST_F(MEPObjects, ABendOrAFlexibleDuctThatItsPartLeftWithOnePortIsLeftAsItIs)
{
    // The first two scripts place a broken element and pick it, the last two start a route at its
    // position.
    const char* const scripts[] = {
        R"(tool DBF
           default MEP_NumberConnections 1
           click 0 0
           tool Duct
           default MEP_StraightLength 2
           click 0 0
           pick 0 0
           cancel
           pick -2 0
           cancel)",
        R"(tool FD
           default MEP_NumberConnections 1
           click 0 0
           pick 0 0
           cancel)",
        R"(tool FD
           default MEP_NumberConnections 1
           click 0 0
           tool Duct
           press "Start Routing"
           click 0 0
           click 0 3
           press "Finish Routing")",
        R"(tool FD
           default MEP_NumberConnections 1
           click 0 0
           default MEP_NumberConnections 2
           tool Duct
           press Circular
           press Flexible
           press "Start Routing"
           click 0 0
           click 0 3
           press "Finish Routing"
           press Rectangular)",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        Run(std::string("new reset\n") + script);
        // Each script places the broken element first, so it is element 0. Its single port shows
        // that neither picking nor routing tried to repair it.
        const Json ports = Dump()["elements"][0]["ports"];
        ASSERT_EQ(ports.size(), 1u);
        // No palette may be left open after the cancels.
        EXPECT_TRUE(Dump()["palette"].empty());
    }
}

TEST_F(MEPObjects, ARouteIsRefusedAtAFlexibleDuctWhereItNeedsWhatAPartLeftWithOneEndCannotGive)
{
    // Places a flexible duct with one connection and then sets the default back, so elements made
    // later by the route are whole.
    const std::string brokenDuct = "tool FD\ndefault MEP_NumberConnections 1\nclick 2 0\n"
                                   "default MEP_NumberConnections 2\n";
    // Here the flexible duct is whole and the transition is broken. A route of another size would
    // need a transition to join the duct, so it has to be refused.
    const std::string brokenTransition = "tool DTF\ndefault MEP_NumberConnections 1\ntool FD\nclick 2 0\n";
    const std::string roundSimpleBody = R"(tool Duct
                                           press "Routing Options"
                                           choose "Connection Type" "Simple Body"
                                           press Circular
                                           set Width 0.2
                                           )";
    struct Case {
        std::string script;
        const char* alert;
    };
    const Case cases[] = {
        {brokenDuct + roundSimpleBody + "press \"Start Routing\"\nclick 0 0\nclick 2 0\ncancel",
         "Cannot connect this flexible duct: target has a different connection type!"},
        {brokenDuct + roundSimpleBody +
             "press Flexible\npress \"Start Routing\"\nclick 0 3\nclick 0 0\nclick 2 0\n"
             "cancel\npress Rectangular",
         "Cannot connect: segments are of different shape, size or tool-type!"},
        {brokenTransition +
             "tool Duct\npress \"Routing Options\"\nchoose \"Connection Type\" \"Simple Body\"\n"
             "press \"Start Routing\"\nclick 0 0\nclick 2 0\ncancel",
         "Cannot connect this flexible duct: targeted connection is different size!"},
        {brokenTransition +
             "tool Duct\npress \"Start Routing\"\nclick 3 0\nset Width 0.4\nclick 4 0\nclick 4 0",
         "Cannot connect: segments are of different shape, size or tool-type!"},
    };
    for (const auto& [script, alert] : cases) {
        SCOPED_TRACE(script);
        Run("new reset\n" + script);
        EXPECT_EQ(LastAlert(), alert);
        EXPECT_THAT(ReportLines(), testing::IsEmpty());
        const Json dump = Dump();
        // The flexible duct is placed first in each script. After the refusal it must be as free
        // as before.
        for (const Json& port : dump["elements"][0]["ports"]) EXPECT_EQ(port["partner"], nullptr);
        for (const Json& element : dump["elements"]) EXPECT_NE(element["class"], "DuctTransition");
    }
}

TEST_F(MEPObjects, AStraightThatItsPartLeftWithNoEndTakesNoJunctionFromARoute)
{
    // Routing starts at the position of a straight that has no connection at all, and a second
    // route later passes through the same point.
    Run(R"(tool Duct
           default MEP_NumberConnections 0
           click 0 0
           default MEP_NumberConnections 2
           press "Start Routing"
           click 0 0
           press "Start Routing"
           click -3 0
           click 0 0
           click 0 3
           press "Finish Routing")");
    // Routing is started twice, but only one route may be recorded.
    EXPECT_THAT(UndoNames(), testing::ElementsAre("Create Duct", "Routing"));
    EXPECT_TRUE(Dump()["elements"][0]["ports"].empty());
    // Passing over the straight is not a refusal, so unlike the flexible ducts above it raises no
    // alert.
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
    EXPECT_THAT(ReportLines(), testing::IsEmpty());
}

TEST_F(MEPObjects, NothingIsMadeOfAForeignPartABasePartOrAToolThatIsNotCurrent)
{
    const HostLibraryServices& library = HostApi::LibraryServices();
    const Elvo::Tool bendTool = library.GetTool(ToCode(Subtype::DuctBend)).value();
    // With the bend tool current, a pipe bend that insists on its own tool is refused, while the
    // duct bend further down is made.
    HostApi::Services().SetCurrentTool(bendTool);

    EXPECT_FALSE(MEPObject::CreateElement(Subtype::None));
    EXPECT_FALSE(MEPObject::CreateElement(Subtype::PipeBend, {.requireCurrentTool = true}));
    EXPECT_FALSE(MEPObject::CreateFromLibPartName("Plain Object"));
    // The id of a tool names the base that its parts derive from, and such a base cannot be made
    // into an element.
    EXPECT_FALSE(MEPObject::CreateFromLibPartUnID(library.GetToolUnID(bendTool)));
    EXPECT_FALSE(MEPObject::CreateFromLibPartUnID(HostApi::Services().GetPlainObjectSubtype()));
    // A refused creation must not leave a half-made element behind.
    EXPECT_EQ(Dump()["loose"], 0);

    const MEPObjectRef bend = MEPObject::CreateElement(Subtype::DuctBend, {.requireCurrentTool = true});
    const VM::Guid mainGuid = bend->GetSymbol()->GetLibPartId().GetUnId().main;
    // The main half of an id is enough to find the part; the other half may be empty.
    EXPECT_EQ(MEPObject::CreateFromLibPartUnID({mainGuid, {}})->GetLibPartName(), Bend);
}

/// The host's library search, with parts whose ancestry leads nowhere: two that name each other as their
/// parent, and one that names none.
class BrokenAncestries {
public:
    static inline const VM::UnID First{VM::Guid("{2A0C5B61-7D3E-4F18-9C24-6B1E0D7A3F51}"), {}};
    static inline const VM::UnID Second{VM::Guid("{2A0C5B61-7D3E-4F18-9C24-6B1E0D7A3F52}"), {}};
    static inline const VM::UnID Orphan{VM::Guid("{2A0C5B61-7D3E-4F18-9C24-6B1E0D7A3F53}"), {}};

    BrokenAncestries()
    {
        // Only the library search is replaced; the other entries are the host's own. The table is
        // handed over by address, so it has to live until the destructor sets the host's table
        // again.
        table.searchLibraryPart = &Search;
        HostApi::SetFunctionTable(&table);
    }
    ~BrokenAncestries() { HostApi::SetFunctionTable(&Standin::GetHostFunctions()); }

    /// The searches since the last call; a walk that never ends fails after a hundred instead of hanging.
    static int TakeSearchCount() { return std::exchange(searches, 0); }

private:
    static ErrorCode Search(LibraryPartRecord& record)
    {
        constexpr int MostSearches = 100;
        // Counts before it compares, so a hundred searches are answered and the next one fails.
        // Searches that are passed on to the host count too.
        if (++searches > MostSearches) return ErrBadData;
        if (record.ownUnID == First.ConvertToString()) {
            record.parentUnID = Second.ConvertToString();
        } else if (record.ownUnID == Second.ConvertToString()) {
            record.parentUnID = First.ConvertToString();
        } else if (record.ownUnID == Orphan.ConvertToString()) {
            record.parentUnID.clear();
        } else {
            // Any other id gets its true answer, so the rest of the library works as usual.
            return Standin::GetHostFunctions().searchLibraryPart(record);
        }
        return NoError;
    }

    // Static because the table holds a plain function pointer, which leaves Search no object to
    // keep a count in.
    static inline int searches = 0;
    // A copy, so replacing an entry does not change the host's own table.
    HostFunctionTable table = Standin::GetHostFunctions();
};

TEST_F(MEPObjects, AnAncestryThatGoesRoundOrBreaksOffIsGivenUpAtOnce)
{
    // Not used by name, but it must live to the end of the test: its constructor installs the
    // broken search and its destructor takes it away.
    const BrokenAncestries library;
    for (const VM::UnID& id : {BrokenAncestries::First, BrokenAncestries::Orphan}) {
        SCOPED_TRACE(id.ConvertToString());
        const Librix::LibPart part{.id = {id, "Lost Part"}, .isPlaceable = true};
        EXPECT_FALSE(MEPObject::CreateFromLibPart(&part));
        // From First the walk finds Second, and from Second it finds First again, which it has
        // seen: two searches. The orphan needs one.
        EXPECT_LE(BrokenAncestries::TakeSearchCount(), 2);

        EXPECT_FALSE(IFC::CreateTypeOfLibraryPart(id, nullptr));
        EXPECT_LE(BrokenAncestries::TakeSearchCount(), 2);
        // One flag serves both calls, so the failure found by the first is remembered and the
        // second adds no search.
        IFC::TypeCacheFlag cache;
        EXPECT_FALSE(IFC::CreateTypeOfLibraryPart(id, &cache));
        EXPECT_FALSE(IFC::CreateTypeOfLibraryPart(id, &cache));
        EXPECT_LE(BrokenAncestries::TakeSearchCount(), 2) << "the second lookup is answered by the cache";
    }
    EXPECT_EQ(Dump()["loose"], 0);
}

TEST_F(MEPObjects, ARunOfLookupsKeepsItsAnswersUntilTheNextRun)
{
    const VM::UnID newcomer{VM::Guid(1, 2), VM::Guid(3, 4)};
    IFC::TypeCacheFlag run;
    // A failed lookup is also an answer that the run keeps.
    EXPECT_FALSE(IFC::CreateTypeOfLibraryPart(newcomer, &run));

    const auto bend = MakeElement(Bend)->GetSymbol();
    // The new part names the part of a duct bend as its parent, so its type has to come from its
    // ancestry.
    ASSERT_TRUE(Standin::PartLibrary::Get().Add(
        {.id = newcomer, .parentId = bend->GetLibPartId().GetUnId(), .name = "Our Bend"}, bend->GetAddPar()));
    // The part exists by now, but this run still gives the answer it got before. A lookup without
    // a flag, or with a new one, finds it.
    EXPECT_FALSE(IFC::CreateTypeOfLibraryPart(newcomer, &run));
    EXPECT_TRUE(IFC::CreateTypeOfLibraryPart(newcomer));

    IFC::TypeCacheFlag nextRun;
    EXPECT_EQ(IFC::CreateTypeOfLibraryPart(newcomer, &nextRun)->GetMEPClassInfo().GetName(),
              "ObjectModel::DuctBend");
}

TEST_F(MEPObjects, InsulationIsCopiedOrElseHidden)
{
    const MEPObjectRef source = MakeElement(Duct);
    source->SetInsulationShown(true);
    source->SetInsulationThickness(0.05);

    const MEPObjectRef bend = MakeElement(Bend);
    bend->CopyInsulationFrom(source);
    EXPECT_TRUE(bend->GetInsulationShown());
    // A cable tray has no insulation to copy, so the bend's is switched off. Its thickness stays
    // at 0.05, the value copied before.
    bend->CopyInsulationFrom(MakeElement("Cable Tray 13"));
    EXPECT_FALSE(bend->GetInsulationShown());
    EXPECT_THAT(bend->GetInsulationThickness(), Near(0.05));
}

TEST_F(MEPObjects, AnOlderPartKeepsItsDetailLevelAsText)
{
    Params params;
    // The block holds this text parameter and nothing else, so the level has no other place to go.
    // An empty text reads as NotDefined.
    LumoInsertNewVar(params, 0, Param::DetailLevel3DText, {.type = Lumo::VarType::String});
    const MEPObjectRef duct = MakeElement(Duct);
    duct->SetAddParHandle(params);
    EXPECT_EQ(duct->GetDetailLevel3D(), DetailLevel3D::NotDefined);

    duct->SetDetailLevel3D(DetailLevel3D::Detailed);
    EXPECT_EQ(GetStringParam(duct->GetAddParPtr(), Param::DetailLevel3DText), "Detailed");
    EXPECT_EQ(duct->GetDetailLevel3D(), DetailLevel3D::Detailed);
}

TEST_F(MEPObjects, TheInfoTextNamesThePortsAtThePointAndTheSystem)
{
    const auto makeRiser = [] {
        const MEPObjectRef riser = MakeElement(Duct);
        // Stood upright, the duct has one port straight above the other, so both share a position
        // in plan.
        riser->SetPositionAxes({Kelvra::UnitZ, Kelvra::UnitY});
        riser->SetMEPSystem(2, /*regenerate=*/true);
        return riser;
    };
    // Lies on the lower port. An exact point finds that one alone, while an inexact one finds
    // both, as only the plan position tells them apart then.
    const Kelvra::BasicPoint foot{0, 0, Level};
    EXPECT_EQ(makeRiser()->GetInfoText(foot, /*isPointExact=*/true),
              "\rConnection: Connection #1\rMEP System: Supply");
    EXPECT_EQ(makeRiser()->GetInfoText(foot, /*isPointExact=*/false),
              "\rConnections: \r  Connection #1\r  Connection #2\rMEP System: Supply");

    Restart({{"DebugInfoTag", "1"}});
    // Without a point there is no line about connections. The debug setting given at the restart
    // adds the objects behind the element, and the riser is made anew after it.
    EXPECT_EQ(makeRiser()->GetInfoText(std::nullopt, false),
              "\rMEP System: Supply\rSymb\rMEP Object\rPort #1\rPort #2");
}

TEST_F(MEPObjects, TheDebugTextNamesTheObjectsBehindAnElementAndWhoOwnsThem)
{
    const MEPObjectRef duct = PlaceElement(Duct);
    Run(R"(switch shared-project on
           select #1
           reserve 3)");
    // Fetched while the duct's object still exists, because the element is needed again after that
    // object is deleted.
    const auto symbol = duct->GetConstSymbol();
    const std::string id = "\\{[-0-9A-F]+\\}";
    const std::string owner = "Owner User: User 3";
    const std::string atLevelTwo = "\r\t" + owner;
    struct Row {
        int level;
        std::string pattern;
    };
    // Level 1 gives the owners, level 2 adds the ids with each owner on a line of its own, and
    // level 3 adds the parameter block. Levels 0 and 4 give nothing.
    const Row rows[] = {
        {0, ""},
        {1, "\rSymb: " + owner + "\rMEP Object: " + owner + "\rPort #1: " + owner + "\rPort #2: " + owner},
        {2, "\rSymb: " + id + atLevelTwo + "\rMEP Object: " + id + atLevelTwo + "(\rPort #[12]: " + id +
                atLevelTwo + "){2}"},
        {3, "\rSymb: " + id + atLevelTwo + "\rAddPar: " + id + atLevelTwo + "\rMEP Object: .*"},
        {4, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        // The pattern has to match the whole text, so an extra line at a level fails too.
        EXPECT_THAT(DumpSymbolDebugInfo(row.level, symbol), testing::MatchesRegex(row.pattern));
    }

    Ledra::Delete(duct);  // the element stays, without its MEP object
    EXPECT_EQ(DumpSymbolDebugInfo(1, symbol), "\rSymb: " + owner + "\rNo MEP Structure");
}

TEST_F(MEPObjects, TheSettingsPageCountsOnlyEnabledConnections)
{
    const MEPObjectRef tee = MakeElement(Tee);
    const Kelvra::BasicPoint branch = tee->GetPort(2)->GetLocalPosition();
    // Switches off the middle one of three rows, so the second connection that counts is row 3,
    // the branch.
    SetCell(tee, 2, PortColumn::Enabled, 0);
    Params params = tee->GetAddParHandle();

    SetIntParam(params, Param::CurrentConnection, 2);
    // The mirror turns (x, y) into (-x, y), and the quarter turn then makes it (-y, -x).
    EXPECT_THAT(GetCurrentConnectionPosition(params, /*mirrored=*/true, HalfPi),
                testing::Optional(At(-branch.y, -branch.x, 0)));
    SetIntParam(params, Param::CurrentConnection, 3);
    // Only two rows are enabled, so there is no third connection to show.
    EXPECT_FALSE(GetCurrentConnectionPosition(params, false, 0.0));
}

TEST_F(MEPObjects, TheBoxQueryFindsMEPElementsThatTouchTheBox)
{
    const auto element = PlaceElement(Duct)->GetSymbol();
    // The duct ends at x = 1. A box that starts 5e-6 beyond it still counts as touching, one that
    // starts 2e-5 beyond does not.
    const auto matchesFrom = [&](double x) {
        return Utility::MEPBoundingBoxQuery({x, 0, 5, 0}).Matches(element);
    };
    EXPECT_TRUE(matchesFrom(1 + 5e-6));
    EXPECT_FALSE(matchesFrom(1 + 2e-5));
    // From 0.5 the box covers half the duct, so only the missing mark can keep the element from
    // matching.
    UnmarkMEPSymbol(element);
    EXPECT_FALSE(matchesFrom(0.5));
}

}  // namespace
