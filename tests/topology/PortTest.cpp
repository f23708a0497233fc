/*
 * Tests the ports of ducts, pipes and trays: how their data is stored and read, when two ports
 * fit, and how connections are made, ended and found outdated. Facing places a new part against a
 * port without connecting it, and MismatchesOf then lists the reasons why the two do not fit. Cell
 * and SetText go straight to the owner's parameter tables, so that a test can see change marks and
 * plant texts of its own. Tables of rows drive several tests, with the row's text, angle or index
 * in the failure message.
 */
#include "tests/support/Elements.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"

#include <cmath>
#include <functional>

namespace {

using namespace Testing;
using namespace Topology;
using Kelvra::HalfPi;
using Kelvra::Pi;
using ObjectModel::MEPObjectRef;

constexpr char Duct[] = "Duct Straight 13";
constexpr char Pipe[] = "Pipe Straight 13";
constexpr char Tray[] = "Cable Tray 13";
constexpr PortSize Flat{0.4, 0.2, Shape::Rectangle};
// Flat with its sides swapped, so the two fit after a quarter turn.
constexpr PortSize Upright{0.2, 0.4, Shape::Rectangle};
constexpr PortSize Square{0.3, 0.3, Shape::Rectangle};
constexpr PortSize Round{0.2, 0.2, Shape::Circle};

double Cell(const ConstPortRef& port, int column)
{
    return ObjectModel::GetNumArrayParam(port->GetOwner()->GetAddParPtr(),
                                         ObjectModel::Param::NumConnectionData, RowOfPort(port->GetIndex()),
                                         column);
}

void SetText(const PortRef& port, int column, std::string_view text)
{
    port->GetModifiableOwner()->ModifyParams([&](ObjectModel::Params& params) {
        ObjectModel::SetStringArrayParam(params, ObjectModel::Param::StrConnectionData,
                                         RowOfPort(port->GetIndex()), column, text);
    });
}

void MakeFlanged(const PortRef& port, double connectorSize)
{
    // Takes the first flanged type that the port's connector class offers, and throws when there
    // is none.
    port->SetConnectionType(
        CollectConnectionTypesOfClass(port->GetConnectorClass(), ConnectionClass::Flanged).at(0));
    port->SetConnectorHeightOrDiameter(connectorSize);
}

/// The start of a new straight, put face to face with the target whether it fits or not.
PortRef Facing(const ConstPortRef& target, const char* part, const PortSize& size, double roll = 0.0)
{
    const MEPObjectRef straight = MakeElement(part, size);
    // Places the part without connecting it, so that ports which do not fit can still be compared.
    straight->PlaceAtPort(straight->GetPort(0), target, roll);
    straight->Regenerate();
    return straight->GetPort(0);
}

std::vector<Mismatch> MismatchesOf(const ConstPortRef& port, const ConstPortRef& other)
{
    MismatchMask mask;
    const bool fits = port->CheckCompatibility(other, JoinedPortChecks, &mask);
    // The answer and the mask must agree. This holds for ports of one domain only: a port of
    // another domain is refused with an empty mask, so that case is tested without this helper.
    EXPECT_EQ(fits, mask.IsEmpty());
    std::vector<Mismatch> found;
    for (std::size_t bit = 0; bit < MismatchMask::BitCount; ++bit) {
        if (mask.Has(Mismatch{bit})) found.push_back(Mismatch{bit});
    }
    return found;
}

class Ports : public Scenario {};

TEST_F(Ports, ARoundDuctAndAPipeHaveOneSizeButATrayAlwaysHasTwo)
{
    // Two unequal values with a round shape: the duct is expected to take 0.2 for both, while the
    // tray below keeps 0.3 and 0.2 as asked. The pipe also ends with 0.2 twice, although its shape
    // stays a rectangle.
    const PortSize asked{0.3, 0.2, Shape::Circle};
    const PortRef duct = MakeElement(Duct, Flat)->GetPort(0);
    duct->SetSize(asked);
    EXPECT_EQ(duct->GetSize(), Round);
    duct->SetShape(Shape::Rectangle);
    EXPECT_THAT(duct->GetHeight(), Near(Flat.height)) << "the old height waits in its column";

    EXPECT_EQ(MakeElement(Pipe, Flat)->GetPort(0)->GetSize(), (PortSize{0.2, 0.2, Shape::Rectangle}));
    EXPECT_EQ(MakeElement(Tray, asked)->GetPort(0)->GetSize(), asked);
}

TEST_F(Ports, AWriteMarksOnlyItsOwnRowAndOnlyForOwnData)
{
    const MEPObjectRef duct = MakeElement(Duct);
    const PortRef port = duct->GetPort(1);
    // None of these three may raise the mark: the first goes to the connected data instead of the
    // port's own, the second sets only the flag, and the third has no effect on a straight duct.
    port->SetShape(Shape::Oval, PortData::Connected);
    port->SetConnectedFlag(true);
    port->SetDirections({Kelvra::UnitZ, Kelvra::UnitX});
    EXPECT_EQ(Cell(port, PortColumn::ChangeMark), 0);
    EXPECT_THAT(port->GetDirection(), At(1, 0, 0)) << "only a flexible duct's directions can be set";

    // Each write to the port's own data adds one, so the mark goes from 0 to 1 here and to 2 with
    // the width, while the row of port 0 stays at 0.
    port->SetSystemIndex(2);
    EXPECT_EQ(Cell(port, PortColumn::ChangeMark), 1);
    port->SetWidth(0.7);
    EXPECT_EQ(Cell(port, PortColumn::ChangeMark), 2);
    EXPECT_EQ(Cell(duct->GetPort(0), PortColumn::ChangeMark), 0);
}

TEST_F(Ports, TextsThatMakeNoSenseReadAsNoSystemAndAPlainJoint)
{
    const PortRef port = MakeElement(Duct)->GetPort(0);
    struct Row {
        const char* text;
        int system;
        int usableSystem;
    };
    // The number is read from the front of the text, so " 2x" gives 2 and "none" gives 0. The 3 is
    // read as it stands but turns into -1 once the domain is checked, and 65535 gives -1 either
    // way.
    for (const Row& row : {Row{" 2x", 2, 2}, Row{"none", 0, 0}, Row{"3", 3, -1}, Row{"65535", -1, -1}}) {
        SetText(port, PortTextColumn::System, row.text);
        EXPECT_EQ(port->GetSystemIndex(), row.system) << row.text;
        EXPECT_EQ(port->GetSystemIndex(/*checkDomain=*/true), row.usableSystem) << row.text;
    }

    MakeFlanged(port, 0.04);
    EXPECT_EQ(port->GetConnectionType().GetName(), "Flanged");
    EXPECT_THAT(port->GetConnectorHeightOrDiameter(), Near(0.04));
    EXPECT_THAT(port->GetConnectorDimension(), Near(DuctConnector::CastFrom(port)->GetWallThickness()));
    // With a type that cannot be read, the connector size of 0.04 set above must read as 0.
    SetText(port, PortTextColumn::ConnectionType, "{nonsense}");
    EXPECT_EQ(port->GetConnectorHeightOrDiameter(), 0.0);
    EXPECT_EQ(port->GetConnectorDimension(), 0.0);
}

TEST_F(Ports, TheRollAngleIsWhatItTakesToBringASideLevel)
{
    const MEPObjectRef duct = MakeElement(Duct);
    struct Row {
        double turn;
        double roll;
    };
    // The roll is the forward turn to the next quarter: from 30 degrees it takes 60 to reach 90,
    // from -30 it takes 30 to reach 0, and at 90 a side is level already. Any roll other than 0
    // also makes the port inconsistent.
    for (const Row& row : {Row{0, 0}, Row{Pi / 6, Pi / 3}, Row{-Pi / 6, Pi / 6}, Row{HalfPi, 0}}) {
        duct->SetPositionAxes({Kelvra::UnitX, {0, std::cos(row.turn), std::sin(row.turn)}});
        duct->Regenerate();
        EXPECT_THAT(duct->GetPort(1)->GetRollAngle(), Near(row.roll)) << row.turn;
        EXPECT_EQ(duct->GetPort(1)->CheckConsistency({}), row.roll == 0) << row.turn;
        EXPECT_EQ(duct->HasNoVerticalProfiledPort(), row.roll == 0) << row.turn;
    }
}

TEST_F(Ports, SectionsFitWhenTheyLineUpAndHaveTheSameSize)
{
    using enum Mismatch;
    struct Row {
        PortSize own;
        PortSize other;
        double roll;
        std::vector<Mismatch> expected;
    };
    // A half turn gives the same outline. A quarter turn swaps the sides, so Flat then fits
    // Upright but no longer Flat. An eighth of a turn lines up no side and is reported as a
    // direction, not as a size, with a name of its own for squares. Round sections fit at any
    // roll.
    const Row rows[] = {
        {Flat, Flat, Pi, {}},
        {Flat, Upright, HalfPi, {}},
        {Flat, Flat, HalfPi, {Size}},
        {Flat, Upright, 0, {Size}},
        {Flat, Flat, Pi / 4, {WidthDirection}},
        {Square, Square, HalfPi, {}},
        {Square, Square, Pi / 4, {SquareWidthDirection}},
        {Round, Round, 1.0, {}},
        {Flat, {0.4, 0.2, Topology::Shape::Oval}, 0, {Shape}},
    };
    for (const Row& row : rows) {
        const PortRef port = MakeElement(Duct, row.own)->GetPort(1);
        EXPECT_EQ(MismatchesOf(port, Facing(port, Duct, row.other, row.roll)), row.expected) << &row - rows;
    }
}

TEST_F(Ports, EachWayOfNotFittingIsNamed)
{
    using enum Mismatch;
    using Spoil = std::function<void(const PortRef& own, const PortRef& other)>;
    // Both ends get the same type with sizes 0.03 and 0.04, so only the size differs; it is named
    // a height on ducts and a diameter on pipes.
    const Spoil unequalFlanges = [](const PortRef& own, const PortRef& other) {
        MakeFlanged(own, 0.03);
        MakeFlanged(other, 0.04);
    };
    struct Row {
        const char* part;
        Spoil spoil;
        Mismatch expected;
    };
    const Row rows[] = {
        {Duct, [](auto& own, auto&) { MakeFlanged(own, 0.03); }, ConnectionType},
        {Tray,
         [](auto&, auto& other) {
             // A shift of 0.00002 is already too much for the position, while the directions still
             // agree.
             other->GetModifiableOwner()->MoveBy({0, 0, 2e-5});
         },
         Position},
        {Duct,
         [](auto& own, auto& other) {
             // The port stays at the position of its counterpart and only points elsewhere, so
             // that the direction is the one reason given.
             other->GetModifiableOwner()->AlignPortTo(other, own->GetPosition(), Kelvra::UnitY,
                                                      Kelvra::UnitX);
             other->GetModifiableOwner()->Regenerate();
         },
         Direction},
        {Duct, unequalFlanges, ConnectorHeight},
        {Pipe, unequalFlanges, ConnectorDiameter},
        {Pipe, [](auto& own, auto&) { PipeConnector::CastFrom(own)->SetConnectorSex(ConnectorSex::Male); },
         ConnectorSex},
    };
    for (const Row& row : rows) {
        // Each row starts from two equal round parts placed face to face and spoils one thing, so
        // exactly one reason may appear.
        const PortRef own = MakeElement(row.part, Round)->GetPort(1);
        const PortRef other = Facing(own, row.part, Round);
        row.spoil(own, other);
        EXPECT_THAT(MismatchesOf(own, other), testing::ElementsAre(row.expected)) << &row - rows;
    }
}

TEST_F(Ports, APortOfAnotherDomainNeverFitsAndNamesNoReason)
{
    const PortRef duct = MakeElement(Duct, Round)->GetPort(1);
    MismatchMask mask;
    // An empty mask alone therefore does not mean that ports fit; the returned value decides.
    EXPECT_FALSE(duct->CheckCompatibility(Facing(duct, Pipe, Round), JoinedPortChecks, &mask));
    EXPECT_TRUE(mask.IsEmpty());
}

TEST_F(Ports, APipeAdoptsTheFlangeAndTheMatingSex)
{
    const auto source = PipeConnector::CastFrom(MakeElement(Pipe, Round)->GetPort(1));
    MakeFlanged(source, 0.25);
    source->SetConnectorSex(ConnectorSex::Male);

    const auto port = PipeConnector::CastFrom(MakeElement(Pipe)->GetPort(0));
    port->AdoptSettingsFrom(source, /*swapSizes=*/false);
    // The sex is the one setting that is not copied but turned round: a male source gives a female
    // port.
    EXPECT_EQ(port->GetConnectorSex(), ConnectorSex::Female);
    // The pipes were not placed against each other, so no checks are passed here, unlike
    // JoinedPortChecks elsewhere.
    EXPECT_TRUE(port->CheckCompatibility(source, {}));
}

TEST_F(Ports, EachNewPortTakesTheNextRunningNumberAndACopyNone)
{
    const MEPObjectRef duct = MakeElement(Duct);
    // Numbers are compared with the first one, because earlier elements may have used some. The
    // two ports take first and first + 1, the copy gets -1 and uses up none, so the next duct
    // starts at first + 2.
    const std::int32_t first = duct->GetPort(0)->GetRunningNumber();
    EXPECT_EQ(duct->GetPort(1)->GetRunningNumber(), first + 1);
    EXPECT_EQ(duct->CloneElement()->GetPort(0)->GetRunningNumber(), -1);
    EXPECT_EQ(MakeElement(Duct)->GetPort(0)->GetRunningNumber(), first + 2);
}

TEST_F(Ports, AConnectionKeepsItsSidesAndCanBeUndoneFromEither)
{
    const PortRef left = MakeElement(Duct)->GetPort(1);
    const PortRef right = MakeElement(Duct)->GetPort(0);
    // The port that calls ConnectTo becomes the left side. The assertion ends the test on failure,
    // since everything below needs the connection.
    ASSERT_EQ(left->ConnectTo(right), NoError);
    EXPECT_TRUE(left->IsLeftOfConnection());
    EXPECT_EQ(right->GetLeftPartner(), left);
    EXPECT_FALSE(right->GetRightPartner());
    // A port that is already joined must refuse another partner.
    EXPECT_NE(right->ConnectTo(MakeElement(Duct)->GetPort(0)), NoError);

    PortRef former;
    EXPECT_EQ(right->DisconnectAndGetPartner(former), NoError);
    EXPECT_EQ(former, left);
    EXPECT_FALSE(left->IsConnected());
}

TEST_F(Ports, TheCopyOfThePartnerGoesStaleWhenThePartnerChanges)
{
    using Change = std::function<void(const PortRef&)>;
    const Change changes[] = {
        [](const PortRef& partner) { partner->Disconnect(); },
        [](const PortRef& partner) { partner->SetWidth(0.9); },
        [](const PortRef& partner) { partner->SetHeight(0.9); },
        [](const PortRef& partner) { partner->SetShape(Shape::Oval); },
        [](const PortRef& partner) {
            // Sizes and shape stay the same here, so this shows that turning the partner alone
            // makes the copy outdated.
            partner->GetModifiableOwner()->SetPositionAxes({Kelvra::UnitX, -Kelvra::UnitY});
            partner->GetModifiableOwner()->Regenerate();
        },
    };
    for (const char* part : {Duct, Tray}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << part << ", change " << &change - changes);
            // Every change gets a new pair of parts, so that no earlier change can be the cause of
            // the outdated copy.
            const PortRef partner = MakeElement(part)->GetPort(1);
            const MEPObjectRef object = AttachElement(part, partner);
            EXPECT_FALSE(object->IsConnectionDataOutdated());
            change(partner);
            EXPECT_TRUE(object->IsConnectionDataOutdated());
            // Must bring the copy up to date after each change, also after the first, where the
            // partner is no longer connected.
            object->RefreshConnectedConnectionData();
            EXPECT_FALSE(object->IsConnectionDataOutdated());
        }
    }
}

}  // namespace
