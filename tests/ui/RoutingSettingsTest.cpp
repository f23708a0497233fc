/*
 * Checks the rules that the routing settings enforce on themselves when one of them changes. The
 * fixture observes its own settings object and keeps the mask of changed fields from each
 * notification, so the tests can check both the resulting values and what was announced. Domain,
 * shape and flexibility restrict the section, the alignment and the bend types, while the route's
 * start and state decide which construction methods are open.
 */
#include "routing/CurrentRoutingData.h"
#include "tests/support/Scenario.h"

namespace {

using namespace Routing;
using ObjectModel::BendType;
using testing::ElementsAre;
using Topology::Domain;
using Topology::Shape;
using Field = CurrentRoutingDataFields;
using enum ConstructionMethod;

class RoutingSettings : public Testing::Scenario, public RoutingDataObserver {
protected:
    // The observer is attached last, so the reset is not recorded and the list of masks starts out
    // empty.
    RoutingSettings()
    {
        Topology::RegisterConnectionTypes();
        EXPECT_EQ(settings.ResetToFactoryDefaults(), NoError);
        settings.Attach(this);
    }

    void Update(const CurrentRoutingData&, const RoutingFieldMask& changed) override
    {
        heard.push_back(changed);
    }

    // A separate object, not the shared instance, so these changes do not reach the program's own
    // routing data.
    CurrentRoutingData settings;
    std::vector<RoutingFieldMask> heard;
};

TEST_F(RoutingSettings, OnlyRealChangesAreAnnouncedAndACircleStaysRound)
{
    // A difference of 0.000001 from the current width is below what counts as a change.
    settings.SetWidth(0.500001);
    settings.SetFlag(Field::SlopeShown, true);
    EXPECT_THAT(heard, ElementsAre());

    settings.SetShape(Shape::Circle);
    EXPECT_FALSE(settings.GetFlag(Field::HeightEditable));
    heard.clear();
    // Zero is raised to the smallest size, 0.001, and the height of a circle follows its width, so
    // one notification names both. Setting the same section again still notifies, but with an
    // empty mask. The elevation then gives the third entry.
    settings.SetWidth(0.0);
    settings.SetSectionSize({0.001, 0.001, Shape::Circle});
    settings.SetEnteredElevation(2.4);
    EXPECT_THAT(heard, ElementsAre(RoutingFieldMask{Field::Width, Field::Height}, RoutingFieldMask{},
                                   RoutingFieldMask{Field::EnteredElevation}));
    EXPECT_EQ(settings.GetHeight(), 0.001);
}

TEST_F(RoutingSettings, AFlexibleDuctIsRoundAndCentredAndAPipeIsNeverFlexible)
{
    settings.SetAlignment(0);
    settings.SetFlexible(true);
    // Asking for the alignment has no effect while the duct is flexible: it stays centred and the
    // flag stays off.
    settings.SetAlignmentEnabled(true);
    EXPECT_EQ(settings.GetShape(), Shape::Circle);
    EXPECT_EQ(settings.GetAlignment(), CentreAlignment);
    EXPECT_FALSE(settings.GetFlag(Field::AlignmentEnabled));
    EXPECT_EQ(settings.GetConnectionType().GetName(), "Simple Body");

    settings.SetDomain(Domain::Pipe);
    EXPECT_TRUE(settings.IsRigid());
    EXPECT_EQ(settings.GetConnectionType().GetName(), "Welded");
    EXPECT_TRUE(settings.GetFlag(Field::AlignmentEnabled));
    // Each flag must be off and also named in the last notification, because an observer that goes
    // by the mask would otherwise keep showing the old choices.
    for (const Field field : {Field::RectangularAllowed, Field::OvalAllowed, Field::FlexibleAvailable}) {
        EXPECT_FALSE(settings.GetFlag(field));
        EXPECT_TRUE(heard.back().Test(field));
    }
}

TEST_F(RoutingSettings, EachDomainAndShapeRemembersItsBendType)
{
    settings.SetBendType(BendType::SquareThroat);
    settings.SetDomain(Domain::CableCarrier);
    EXPECT_EQ(settings.GetBendType(), BendType::Radius);
    EXPECT_THAT(settings.GetAllowedBendTypes(), ElementsAre(BendType::Radius, BendType::Mitered));
    settings.SetDomain(Domain::Pipe);
    EXPECT_EQ(settings.GetBendType(), BendType::Pleated);
    settings.SetDomain(Domain::Duct);
    // A pipe allows no rectangle, so the shape is chosen again before the duct is asked for the
    // bend type it had.
    settings.SetShape(Shape::Rectangle);
    EXPECT_EQ(settings.GetBendType(), BendType::SquareThroat);
}

TEST_F(RoutingSettings, TheConstructionMethodFollowsTheRouteAndTheWindow)
{
    // Constant elevation is available in every case tested here; only slope and rise depend on the
    // route. A vertical port opens the rise alone, and existing segments open both.
    const auto availability = [](bool slope, bool rise) {
        return std::vector<MethodAvailability>{
            {ConstantElevation, true}, {ConstantSlope, slope}, {VerticalRise, rise}};
    };
    EXPECT_EQ(settings.GetConstructionMethodAvailability(), availability(false, false));
    settings.SetStartKind(StartKind::VerticalPort);
    EXPECT_EQ(settings.GetConstructionMethodAvailability(), availability(false, true));
    EXPECT_FALSE(settings.GetFlag(Field::ElevationEditable));
    settings.SetStartKind(StartKind::None);
    settings.SetRoutingState(RoutingState::HasSegments);
    EXPECT_EQ(settings.GetConstructionMethodAvailability(), availability(true, true));

    // This method is not among the available ones, so the request leaves the current method as it
    // was.
    settings.SetConstructionMethod(HeightPlane);
    EXPECT_EQ(settings.GetConstructionMethod(), ConstantElevation);

    settings.SetConstructionMethod(ConstantSlope);
    settings.NotifyAllFields();
    EXPECT_TRUE(settings.GetFlag(Field::SlopeShown));
    EXPECT_FALSE(settings.GetFlag(Field::TrackerItemShown));
    // An idle route offers no slope, so the chosen method must fall back to constant elevation,
    // and the elevation field is shown again.
    settings.SetRoutingState(RoutingState::Idle);
    EXPECT_EQ(settings.GetConstructionMethod(), ConstantElevation);
    EXPECT_TRUE(settings.GetFlag(Field::ElevationShown));
}

}  // namespace
