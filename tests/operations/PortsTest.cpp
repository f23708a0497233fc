/*
 * Checks the geometry and bookkeeping around ports: whether two sections fit, how far a bend turns
 * towards a target, which ports are found at a point, and what a port passes on to the routing
 * settings. The section tests work on plain vectors, and the others make real elements through the
 * DuctRuns fixture. Expected angles and sizes are worked out from the inputs, so a change of sign,
 * axis or tolerance shows up as a wrong number. Lengths are in metres.
 */
#include "objectmodel/fittings/Bend.h"
#include "routing/CurrentRoutingData.h"
#include "tests/operations/DuctRuns.h"
#include "topology/PipeConnector.h"
#include "utility/ports/BendTurnGeometry.h"
#include "utility/ports/ConnectionError.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/PortSettingsAdopter.h"
#include "utility/ports/PortUnderCursor.h"
#include "utility/ports/SectionFrame.h"

namespace {

using namespace Kelvra;
using namespace Testing;
using namespace Utility;
using testing::ElementsAre;
using Topology::Shape;

class Ports : public DuctRuns {};

TEST(SectionFrames, ATransitionIsNeededWhereTheSizesDifferOnceTheSectionsAreTurnedAlike)
{
    // The arguments are the width vector, the axis and the size. This duct runs along X, 0.3 wide
    // along Y and 0.2 high along Z.
    const SectionFrame flat(UnitY, UnitX, {0.3, 0.2});
    const Vector3 diagonal = Vector3{0, 1, 1}.Normalized();
    // What counts is the rectangle in space, not how it is described: 0.2 along Z by 0.3 along Y
    // is the same section as the flat one. Up a riser, the turn from X to Z leaves Y alone, so 0.3
    // along Y still fits, while 0.3 along X does not. The twisted row expects false although its
    // size differs too, so false does not prove that two sections match.
    const struct {
        const char* name;
        SectionFrame other;
        bool needed;
    } rows[] = {
        {"described crosswise", {UnitZ, -UnitX, {0.2, 0.3}}, false},
        {"standing on edge", {UnitZ, UnitX, {0.3, 0.2}}, true},
        {"a micrometre wider", {UnitY, UnitX, {0.300001, 0.2}}, true},
        {"round a corner", {UnitX, UnitY, {0.3, 0.2}}, false},
        {"up a riser", {UnitY, UnitZ, {0.3, 0.2}}, false},
        {"up a riser that is turned", {UnitX, UnitZ, {0.3, 0.2}}, true},
        {"twisted beyond help", {diagonal, UnitZ.Cross(diagonal) + Vector3{0, 0.5, -0.5}, {0.5, 0.5}}, false},
        {"round", {UnitY, UnitX, {0.3, 0.3, Shape::Circle}}, true},
    };
    for (const auto& row : rows) EXPECT_EQ(flat.NeedsTransitionTo(row.other), row.needed) << row.name;
}

TEST(SectionFrames, ASectionOrientedAlongAnotherTurnsOntoItsAxisWithALevelWidth)
{
    // On edge, the 0.3 side stands along Z and the 0.2 side lies level. Once the axis turns to Y,
    // the level side lies along X and becomes the width, which swaps the size to 0.2 by 0.3. The 1
    // by 1 size of the other frame has no influence.
    const SectionFrame onEdge(UnitZ, UnitX, {0.3, 0.2});
    const SectionFrame turned = onEdge.OrientedAlong({UnitX, UnitY, {1, 1}});
    EXPECT_THAT(turned.axis, At(0, 1, 0));
    EXPECT_THAT(turned.widthVector, At(1, 0, 0));
    EXPECT_EQ(turned.GetSize(), (SectionSize{0.2, 0.3}));
}

TEST_F(Ports, ABendTurnsUntilItsTangentMeetsTheTarget)
{
    const auto bend = ObjectModel::Bend::CastFrom(MakeElement("Duct Bend 13", FlatDuct));
    // The expected angles below hold for an arc with this radius that starts right at the port, so
    // another bend style would make them meaningless.
    ASSERT_EQ(bend->GetBendStyleId(), ObjectModel::BendStyle::Radius);
    const double radius = bend->GetBendRadius();
    const auto turnTowards = [&](const BasicPoint& target) {
        // The direction is deliberately not of unit length; the angle must not depend on it.
        return BendTurnGeometry({}, UnitY * 2, target, bend->GetPort(0)).ComputeTurnAngle();
    };

    // From the origin along Y, a quarter turn towards X ends at (radius, radius) and leaves along
    // X. Every target at y = radius beyond that point lies on this tangent.
    EXPECT_THAT(turnTowards({5, radius, 0}), Near(HalfPi));
    // The same turn downwards: the plane of the bend follows the target.
    EXPECT_THAT(turnTowards({0, radius, -5}), Near(HalfPi));
    const double diagonal = std::sqrt(0.5);
    // After 45 degrees the arc ends at (radius * (1 - 0.707), radius * 0.707). Adding 3 to both
    // coordinates continues along its tangent.
    EXPECT_THAT(turnTowards({radius * (1 - diagonal) + 3, radius * diagonal + 3, 0}), Near(Pi / 4));
    // No turn of up to 180 degrees is needed or possible for these three targets, and the answer
    // is then exactly zero.
    EXPECT_EQ(turnTowards({0, 5, 0}), 0.0) << "straight ahead";
    EXPECT_EQ(turnTowards({radius, radius / 2, 0}), 0.0) << "inside the arc";
    EXPECT_EQ(turnTowards({radius, -5, 0}), 0.0) << "more than a half turn";
}

TEST_F(Ports, ABendsThroatOrSocketComesBeforeItsArc)
{
    using ObjectModel::Bend;
    const auto throatBend = Bend::CastFrom(MakeElement("Duct Bend 13", FlatDuct));
    // Switches the bend to a throat with a straight piece of 0.1 ahead of the arc.
    throatBend->ModifyParams([](ObjectModel::Params& params) {
        ObjectModel::SetIntParam(params, ObjectModel::Param::BendStyleId,
                                 static_cast<int>(ObjectModel::BendStyle::Throat));
        ObjectModel::SetNumParam(params, "ConThroatLength_1", 0.1);
    });
    const auto socketBend = Bend::CastFrom(MakeElement("Pipe Bend 13", {0.1, 0.1, Shape::Circle}));
    const Topology::PortRef socket = socketBend->GetPort(0);
    socket->SetConnectionType(Topology::CollectConnectionTypesOfClass(Topology::ConnectorClass::Pipe,
                                                                      Topology::ConnectionClass::Flanged)
                                  .at(0));
    const double socketLength = Topology::PipeConnector::CastFrom(socket)->GetConnectorWidth();
    // With a width of zero the socket row would pass even if the socket were ignored.
    ASSERT_GT(socketLength, 0.0);

    // With a square throat the arc of the centre line has half the duct's width as its radius, so
    // that row does not take GetBendRadius.
    const struct {
        const char* name;
        Ledra::Ref<Bend> bend;
        double radius;
        double straightBeforeArc;
    } rows[] = {
        {"square throat", throatBend, FlatDuct.width / 2, 0.1},
        {"flanged socket", socketBend, socketBend->GetBendRadius(), socketLength},
    };
    for (const auto& row : rows) {
        // A quarter turn exactly when the arc starts that far along the leg.
        const BasicPoint target{5, row.straightBeforeArc + row.radius, 0};
        EXPECT_THAT(BendTurnGeometry({}, UnitY, target, row.bend->GetPort(0)).ComputeTurnAngle(),
                    Near(HalfPi))
            << row.name;
    }
}

TEST_F(Ports, AFailedConnectionNamesEveryReason)
{
    const MEPObjectRef flat = MakeElement("Duct Straight 13", FlatDuct);
    const MEPObjectRef round = MakeElement("Duct Straight 13", {0.25, 0.25, Shape::Circle});
    Topology::MismatchMask failures;
    // A rectangle against a circle of another size fails on two counts. The mask must hold both,
    // so the comparison may not stop at the first mismatch.
    EXPECT_FALSE(CanConnectPorts(flat->GetPort(1), round->GetPort(0), &failures));

    // One error object is shown twice: first with the message it was built with, then with the
    // text derived from the mask.
    ConnectionError error(ConnectionMessage::NotEditable);
    error.Show();
    error.SetFailureMask(failures);
    error.Show();
    EXPECT_THAT(
        AlertTexts(),
        ElementsAre("Cannot connect: object is not editable!",
                    "Cannot connect due to following errors:  shape mismatch; width or height mismatch !"));
}

TEST_F(Ports, BothPortsOfAJointAreFoundAtItAndPartedOnceTheyNoLongerMeet)
{
    const Segments ducts = LayRun({1, 1, 1});
    EXPECT_THAT(FindPortsAtPoint({1, 0, Level}), ElementsAre(ducts[0]->GetPort(1), ducts[1]->GetPort(0)));
    // 20 micrometres off the joint is already too far, which caps the search tolerance.
    EXPECT_THAT(FindPortsAtPoint({1, 0, Level + 2e-5}), testing::IsEmpty());

    Edit([&] {
        // Moving the duct leaves its port linked to one that is now 0.5 away. Only that link is
        // cut; the joint between the first two ducts still meets and stays.
        ducts[2]->MoveBy({0.5, 0, 0});
        DisconnectInconsistentPorts(AllObjects());
    });
    EXPECT_THAT(ducts[1]->GetConnectedObjects(), ElementsAre(ducts[0]));
}

TEST_F(Ports, OnlyAFreePortIsFoundUnderTheCursor)
{
    const Segments ducts = LayRun({1, 1});
    PortUnderCursor cursor;
    // The middle of a duct has no port, and both ports at x = 1 are taken by the joint. Only the
    // end at x = 2 is free.
    EXPECT_FALSE(cursor.Find({0.5, 0, 0}));
    EXPECT_FALSE(cursor.Find({1, 0, 0}));
    EXPECT_TRUE(cursor.Find({2, 0, 0}));
    EXPECT_EQ(cursor.GetFirst(), ducts[1]->GetPort(1));
}

TEST_F(Ports, ARouteTakesItsSettingsFromAPortExceptThoseSwitchedOff)
{
    const Segments ducts = LayRun({1});
    ducts[0]->SetLayer(2);
    const auto& settings = Routing::CurrentRoutingData::Instance();

    PortSettingsAdopter partial;
    partial.DisableSteps(PortSettingsAdopter::SectionSizeStep);
    partial.AdoptFrom(ducts[0]->GetPort(1));
    EXPECT_EQ(settings.GetLayerIndex(), 2);
    // Shows that the size step was skipped, which relies on the current height differing from
    // FlatDuct.height beforehand.
    EXPECT_NE(settings.GetHeight(), FlatDuct.height);

    PortSettingsAdopter().AdoptFrom(ducts[0]->GetPort(1));
    EXPECT_EQ(settings.GetHeight(), FlatDuct.height);
}

TEST_F(Ports, TheUserChoosesAmongPortsFromAListThatStartsWithTheHighest)
{
    const MEPObjectRef low = MakeElement("Duct Straight 13");
    const MEPObjectRef high = MakeElement("Pipe Straight 13");
    // The pipe is passed second but lies higher, so it must come first in the list.
    high->SetElevation(9);
    std::vector<ConstPortRef> chosen;
    const auto ask = [&] { chosen.push_back(ChoosePortFromList({low->GetPort(0), high->GetPort(0)})); };

    // Each probe runs the next callback, and the lines after it answer the dialog that the
    // callback opens.
    RunUnchecked(R"(probe
                    choose 3 1
                    press OK
                    probe
                    choose 3 2
                    press Cancel)",
                 {ask, ask});
    // Entry 1 is the higher port. Cancel gives a null port even though entry 2 had been picked.
    EXPECT_THAT(chosen, ElementsAre(high->GetPort(0), ConstPortRef()));
}

}  // namespace
