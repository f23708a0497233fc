/*
 * Checks the geometry and the settings of duct, pipe and cable tray fittings. Most tests run a
 * table of rows through one sequence: make a part, change or place it, then compare ports, sizes
 * or positions with the row. Placement tests go through PlaceToPort and read the first returned
 * pair, whose first port belongs to the fitted object. The last two tests apply parameter sets to
 * default bends, and one of them changes the shared routing data and has to put it back.
 */
#include "host/elements/Symb.h"
#include "routing/CurrentRoutingData.h"
#include "tests/objectmodel/family/Workbench.h"

#include <cmath>

namespace Testing {
namespace {

using testing::ElementsAre;

class Fittings : public Workbench {};

TEST_F(Fittings, ABendBetweenTwoStraightsClosesAtAnyAngleInEveryDomainAndStyle)
{
    const struct {
        Domain domain;
        PortSize section;
        BendType type;
        BendStyle style;
        bool flanged = false;
    } rows[] = {
        {Domain::Duct, Flat, BendType::Radius, BendStyle::Radius},
        {Domain::Duct, Flat, BendType::SquareThroat, BendStyle::Throat, true},
        {Domain::Duct, {0.4, 0.2, Shape::Oval}, BendType::Mitered, BendStyle::Throat},
        {Domain::Duct, Round, BendType::Segmented, BendStyle::Radius},
        {Domain::Pipe, Round, BendType::Stamped, BendStyle::Radius},
        {Domain::Pipe, Round, BendType::Stamped, BendStyle::Radius, true},
        {Domain::CableCarrier, Flat, BendType::Radius, BendStyle::Radius},
        {Domain::CableCarrier, Flat, BendType::Mitered, BendStyle::Throat},
    };
    for (const auto& row : rows) {
        // The outer angles are the hard cases: at 0.01 degrees the bend is almost straight, and at
        // 179 it nearly turns back on itself, which puts the corner far from its ends.
        for (const double degrees : {0.01, 15.0, 45.0, 90.0, 133.3, 179.0}) {
            SCOPED_TRACE(testing::Message() << "row " << &row - rows << " at " << degrees);
            const double angle = ToRadians(degrees);
            const Vector3 onward{std::cos(angle), std::sin(angle), 0.0};
            const SegmentRef before = MakeStraight(row.domain, row.section);
            // UnitZ x onward is the direction to the left of onward, so the section stays upright
            // at any angle. At 90 degrees onward is (0, 1, 0) and the second axis is (-1, 0, 0).
            const SegmentRef after = MakeStraight(row.domain, row.section, onward, UnitZ.Cross(onward));
            for (const PortRef& end : {before->GetPort(0), before->GetPort(1), after->GetPort(0)}) {
                if (row.flanged) end->SetConnectionType(Flanged(DomainCodeToIndex(row.domain)));
            }

            const auto bend = Bend::CreateAtPort(before->GetPort(1), /*updateSymbol=*/false);
            bend->SetBendTypeId(row.type);
            bend->SetBendAngle(angle);
            SetParam(bend, "ConThroatLength_2", 0.12);
            // The leg lengths depend on the bend's type, angle and throat, so they are read only
            // after these are set. The first straight ends at x = 4.0. With legs of 0.5 at 90
            // degrees the corner would be (4.5, 0, 0) and the second straight would start at (4.5,
            // 0.5, 0).
            const BasicPoint corner{4.0 + bend->GetLegLength(0), 0.0, 0.0};
            after->SetLocation(corner + onward * bend->GetLegLength(1));

            EXPECT_EQ(bend->GetBendStyleId(), row.style);
            EXPECT_TRUE(Fit(bend->GetPort(0), before->GetPort(1)));
            EXPECT_TRUE(Fit(bend->GetPort(1), after->GetPort(0)));
            // The control point has to be the corner, where the axes of the two straights cross.
            EXPECT_TRUE(bend->GetControlPoint().IsCoincident(corner));
        }
    }
}

TEST_F(Fittings, EachKindAllowsItsOwnRolls)
{
    using Quarters = std::vector<int>;
    const PortAxes targets[] = {{UnitX, UnitY}, {UnitX, UnitZ}, {UnitZ, UnitY}, {{0.8, 0.0, 0.6}, UnitY}};
    const Quarters all{0, 1, 2, 3};
    const struct {
        std::string part;
        // Each list holds the permitted quarter turns on top of the requested roll. Targets left
        // out of a row get an empty list, meaning that no roll is allowed there: the duct wye has
        // none on the vertical and sloping targets.
        Quarters at[4];  // lying flat, on edge, vertical, sloping
    } rows[] = {
        {"Duct Bend 13", {all, all, all, all}},      {"Duct Tee 13", {all, all, all, all}},
        {"Pipe Wye 13", {all, all, all, all}},       {"Pipe Sanitary Tee", {all, all, all, all}},
        {"Duct Wye 13", {{0, 2}, {1, 3}}},           {"Cable Tray Tee 13", {{0, 2}, {1, 3}}},
        {"Cable Tray Cross 13", {{0}, {1}}},         {"Cable Tray Reducer 13", {{0}, {1}, {}, {0}}},
        {"Duct Mitered Obstruction 13", {{0}, {1}}}, {"Duct Vertical Obstruction", {{0, 2}, {1, 3}}},
        {"Duct Offset", {{0, 2}, {3, 1}, all}},      {"Globe Valves 13", {{0}, {0}, {0}, {0}}},
    };
    for (const auto& row : rows) {
        for (int target = 0; target < 4; ++target) {
            std::vector<double> expected;
            // For {0, 2} and a roll of 0.3 this gives 0.3 and 0.3 + Pi. The vectors are compared
            // exactly and in order, so {3, 1} is not the same as {1, 3}.
            for (const int quarter : row.at[target]) expected.push_back(0.3 + quarter * HalfPi);
            EXPECT_EQ(Make(row.part)->GetAllowedRollAngles(targets[target], 0.3, {}), expected)
                << row.part << target;
        }
    }
    // Angles in the last argument are left out of the result: of the four quarter turns from 0.0,
    // Pi is missing.
    EXPECT_THAT(Make("Duct Tee 13")->GetAllowedRollAngles(targets[0], 0.0, {Pi}),
                ElementsAre(0.0, HalfPi, 3 * HalfPi));
}

TEST_F(Fittings, ABranchMatchGrowsTheMainRunButNeverShrinksIt)
{
    const struct {
        std::string part;
        Domain domain;
        int port;
        PortSize branch;
        double length;
        double height;
    } rows[] = {
        {"Duct Tee 13", Domain::Duct, 2, {0.7, 0.5, Shape::Rectangle}, 0.7, 0.5},
        {"Duct Wye 13", Domain::Duct, 2, Round, 0.0, 0.3},
        {"Pipe Cross", Domain::Pipe, 3, {0.4, 0.4, Shape::Circle}, 0.4, 0.4},
        {"Pipe Double Combination Wye 13", Domain::Pipe, 2, {0.9, 0.9, Shape::Circle}, 0.9, 0.9},
    };
    for (const auto& row : rows) {
        const auto junction = Make<Junction>(row.part);
        // Read before the match, because the former length is the lower limit for the new one.
        const double formerLength = junction->GetStraightLength();
        junction->MatchSizeToPort(junction->GetPort(row.port),
                                  MakeStraight(row.domain, row.branch)->GetPort(1), false);

        // Port 2 is checked even in the Pipe Cross row, where port 3 is the one matched, so the
        // opposite branch has to take the size as well.
        EXPECT_EQ(junction->GetPort(2)->GetSize(), row.branch) << row.part;
        // A branch 0.7 wide needs a run of at least 0.7, and a run that is already longer keeps
        // its length. The 0.0 in the duct wye row therefore means that the length must not change.
        EXPECT_THAT(junction->GetStraightLength(), Near(std::max(row.length, formerLength))) << row.part;
        EXPECT_THAT(junction->GetPort(1)->GetHeight(), Near(row.height)) << row.part;
    }
}

TEST_F(Fittings, ABranchMeetsTheRunItsBranchOffsetBeyondTheMiddleAtItsOwnAngle)
{
    const struct {
        std::string part;
        double offset;
        double degrees;
    } rows[] = {
        {"Pipe Tee 13", 0.0, 90.0},
        {"Pipe Sanitary Tee", 0.03, 90.0},
        {"Pipe Combination Wye", 0.03, 90.0},
        {"Pipe Double Combination Wye 13", 0.03, 90.0},
        {"Pipe Cross", 0.0, 90.0},
        {"Pipe Wye 13", 0.0, 45.0},
        {"Duct Wye 13", 0.0, 45.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        const auto junction = Make<Junction>(row.part);
        EXPECT_THAT(junction->GetBranchOffset(), Near(row.offset));

        const BasicPoint start = junction->GetPort(0)->GetPosition();
        const double crossing = start.DistanceTo(junction->GetReferencePoint());
        // The crossing lies half the run from port 0 plus the branch offset. A sanitary tee with a
        // run of 0.5 would have it at 0.25 + 0.03 = 0.28.
        EXPECT_THAT(crossing, Near(junction->GetStraightLength() / 2.0 + row.offset));
        // The run lies along x, so the product is the cosine of the branch angle: 0 for a square
        // branch and about 0.707 for one at 45 degrees.
        EXPECT_THAT(junction->GetPort(2)->GetDirection().Dot(UnitX), Near(std::cos(ToRadians(row.degrees))));
    }
}

TEST_F(Fittings, ResizingAFollowingPortResizesItsLeaderAboutTheCrossing)
{
    const auto cross = Make<Junction>("Cable Tray Cross 13");
    const BasicPoint crossing = cross->GetReferencePoint();
    const PortSize wide{0.9, 0.1, Shape::Rectangle};

    // Only ports 1 and 3 are named, yet the loop below expects the new size on the other ports
    // too, because the two sides of a run share one section.
    EXPECT_TRUE(cross->ResizePorts(wide, {cross->GetPort(1), cross->GetPort(3)}));

    for (const PortRef& port : cross->GetPorts()) EXPECT_EQ(port->GetSize(), wide);
    EXPECT_TRUE(cross->GetReferencePoint().IsCoincident(crossing));
    // This checks the crossing as it was before the resize; the line above shows that it has not
    // moved since.
    EXPECT_THAT(crossing.x, Near(0.3));
}

TEST_F(Fittings, AJunctionThatLacksPortsFallsBackOnTheDefaults)
{
    const auto tee = Make<Junction>("Duct Tee 13");
    // Turns the direction stored at index 2 to UnitZ. The reference point then has to fall back on
    // the tee's own location.
    tee->ModifyParams([](Params& params) {
        SetVectorArrayParam(params, Param::NumConnectionData, 2, PortColumn::Direction, UnitZ);
    });
    EXPECT_TRUE(tee->GetReferencePoint().IsEqual(tee->GetLocation()));

    tee->RemovePort(tee->GetPort(2));
    bool keepFirst = true;
    // With the branch port gone there is no side to choose, so the call has to succeed and leave
    // keepFirst as it was.
    EXPECT_EQ(tee->ChooseBranchSide(keepFirst, {}, nullptr), NoError);
    EXPECT_TRUE(keepFirst);
}

TEST_F(Fittings, TrayFittingsTakeTheCoverOfTheTrayTheyJoin)
{
    const SegmentRef tray = MakeStraight(Domain::CableCarrier, Flat);
    dynamic_cast<ICableCarrier&>(*tray).SetCovered(true);
    const auto isCovered = [](const ConstMEPObjectRef& object) {
        return dynamic_cast<const ICableCarrier&>(*object).IsCovered();
    };

    for (const std::string part :
         {"Cable Tray 13", "Cable Tray Bend 13", "Cable Tray Reducer 13", "Cable Tray Wye"}) {
        const MEPObjectRef model = Make(part);
        // The cover is checked on the owner of the fitted port, not on the model that was passed
        // in. at(0) throws when nothing fits, so an empty result cannot pass unnoticed.
        const PortRef fitted = model->PlaceToPort(model->GetPort(0), tray->GetPort(1)).pairs.at(0).first;
        EXPECT_TRUE(isCovered(fitted->GetOwner())) << part;
        EXPECT_TRUE(Fit(fitted, tray->GetPort(1))) << part;
    }
    // A tee goes into the tray at x = 2.0 rather than onto its end, so its cover is checked on an
    // insertion candidate.
    EXPECT_TRUE(isCovered(
        Make("Cable Tray Tee 13")->CollectInsertionCandidates(tray, {2.0, 0.0, 0.0}, {}).pairs.at(0).first));
}

TEST_F(Fittings, AnInlineDeviceTakesTheSystemAtTheJoinedPortAloneAndOnlyInItsDomain)
{
    constexpr std::int16_t DuctSystem = 2;
    const SegmentRef duct = MakeStraight(Domain::Duct, Flat);
    duct->SetMEPSystem(DuctSystem, /*regenerate=*/true);

    const MEPObjectRef filter = Make("Angle Filter 13");
    const PortRef joined = filter->PlaceToPort(filter->GetPort(0), duct->GetPort(1)).pairs.at(0).first;
    EXPECT_EQ(joined->GetSystemIndex(), DuctSystem);
    // The far port stays at 0, so the system must not spread through the device from the joined
    // side.
    EXPECT_EQ(joined->GetOwner()->GetConstPort(1)->GetSystemIndex(), 0);

    for (const std::string part :
         {"Globe Valves 13", "Dry Sprinkler 13", "Pipe Tee 13", "Pipe Straight 13"}) {
        const MEPObjectRef pipework = Make(part);
        // A duct system does not take hold on pipework: the index stays 0, and joining to a duct
        // port yields no pairs.
        pipework->SetMEPSystem(DuctSystem, /*regenerate=*/true);
        EXPECT_EQ(pipework->GetMEPSystem(), 0) << part;
        EXPECT_TRUE(pipework->PlaceToPort(pipework->GetPort(0), duct->GetPort(1)).pairs.empty()) << part;
    }
}

TEST_F(Fittings, ATransitionsSmallerEndGoesByDimensionThenByShape)
{
    const struct {
        PortSize second;
        int smaller;
    } rows[] = {{{0.3, 0.3, Shape::Rectangle}, 1},
                {{0.1, 0.5, Shape::Rectangle}, 0},
                {{0.4, 0.4, Shape::Circle}, 1},
                {Flat, 0}};
    for (const auto& row : rows) {
        auto params = Utility::TransitionParams::Create(Domain::Duct);
        params.firstSection = Flat;
        params.secondSection = row.second;
        const auto transition = Make<Transition>("Duct Transformer 13");
        params.ApplyToObject(transition);

        // The last row gives both ends the same section. Such a tie makes port 0 the smaller end
        // and port 1 the larger.
        EXPECT_EQ(transition->GetSmallerEndPort()->GetIndex(), row.smaller);
        EXPECT_EQ(transition->GetLargerEndPort()->GetIndex(), 1 - row.smaller);
    }
}

TEST_F(Fittings, AVerticalObstructionsReferenceHeightLeansToItsCrown)
{
    const auto obstruction = Make<VerticalObstruction>("Duct Vertical Obstruction");
    obstruction->SetObstructionHeight(0.6);
    obstruction->SetElevation(3.0);
    obstruction->RefreshReferenceZ();
    EXPECT_THAT(obstruction->GetSymbol()->GetReferenceZValue(), Near(3.2));

    // With the second axis reversed, the third one (UnitX x -UnitY) points down. The lean of 0.2
    // changes sign, from 3.0 + 0.2 to 3.0 - 0.2.
    obstruction->SetPositionAxes({UnitX, -UnitY});
    obstruction->UpdateReferenceZ();
    EXPECT_THAT(obstruction->GetSymbol()->GetReferenceZValue(), Near(2.8));
}

TEST_F(Fittings, AParameterSetWritesOnlyItsOwnDomainsConnectorSetting)
{
    const struct {
        Domain domain;
        std::optional<double> height;
        double expected;
    } rows[] = {{Domain::Duct, 0.07, 0.07}, {Domain::Duct, std::nullopt, 0.03}, {Domain::Pipe, 0.07, 0.09}};
    for (const auto& row : rows) {
        auto params = Utility::BendParams::Create(row.domain);
        params.section = Round;
        params.connectionType = Flanged(DomainCodeToIndex(row.domain));
        params.connectorHeight = row.height;
        // The diameter is set in each row, but only the pipe row may end up with 0.09. The duct
        // rows use the height, or keep 0.03 when none is given.
        params.connectorDiameter = 0.09;
        const auto bend = Utility::CreateDefaultBend(Utility::GetDomainSubtypeTable(row.domain));
        // Set before the parameters are applied, so that the last check can tell whether the
        // orientation was left alone.
        bend->SetPositionAxes({UnitY, UnitZ});

        params.ApplyToObject(bend, /*resetOrientation=*/false);

        EXPECT_THAT(bend->GetPort(1)->GetConnectorHeightOrDiameter(), Near(row.expected));
        EXPECT_TRUE(bend->GetPositionAxes().second.IsEqual(UnitZ));
    }
}

TEST_F(Fittings, AConnectorHeightThatTheRoutingSettingsLeaveUnsetKeepsThePortsOwn)
{
    Routing::CurrentRoutingData& routing = Routing::CurrentRoutingData::Instance();
    // The routing data is one shared instance, so the old height is kept here and written back
    // after the loop.
    const double before = routing.GetConnectorHeight();
    // A negative setting means unset and leaves the port at 0.03, whereas 0.0 is a real height and
    // has to be applied.
    for (const auto& [setting, expected] : {std::pair{-1.0, 0.03}, {0.0, 0.0}, {0.07, 0.07}}) {
        routing.SetConnectorHeight(setting);
        auto params = Utility::BendParams::Create(Domain::Duct);
        params.section = Flat;
        params.SetConnectionSettings(routing);
        const auto bend = Utility::CreateDefaultBend(Utility::GetDomainSubtypeTable(Domain::Duct));

        params.ApplyToObject(bend, /*resetOrientation=*/true);

        EXPECT_THAT(bend->GetPort(0)->GetConnectorHeightOrDiameter(), Near(expected)) << setting;
    }
    routing.SetConnectorHeight(before);
}

}  // namespace
}  // namespace Testing
