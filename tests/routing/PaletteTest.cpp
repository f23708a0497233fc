#include "geometry/services/RegistryFlags.h"
#include "host/elements/Attributes.h"
#include "routing/CurrentRoutingData.h"
#include "standin/elements/AttributeSet.h"
#include "tests/routing/RoutingScenario.h"
#include "tests/support/Screen.h"

#include <cmath>

namespace {

using namespace Testing::Screen;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Testing::Near;
using testing::SizeIs;

class Palette : public Testing::RoutingScenario {
protected:
    static bool IsRememberedAsOpen()
    {
        return Kelvra::GetBoolPreference(Kelvra::Flags::RoutingPaletteVisible);
    }
    static bool IsMenuChecked() { return !Dump()["view"]["checkedMenus"].empty(); }

    static std::vector<int> PressedShapes()
    {
        std::vector<int> pressed{2, 3, 4, 5};
        std::erase_if(pressed, [](int item) { return !Item(item).checked; });
        return pressed;
    }

    static std::string ChooseSlopeUnit(const std::string& unit)
    {
        return "menu 32501\nset 5 " + unit + "\npress 1\n";
    }

    const Routing::CurrentRoutingData& settings = Routing::CurrentRoutingData::Instance();
};

TEST_F(Palette, OpensByItselfAndTheMenuTogglesIt)
{
    EXPECT_TRUE(IsAnyWindowShown() && IsMenuChecked());

    Run("menu \"MEP Routing\"");
    EXPECT_FALSE(IsAnyWindowShown() || IsMenuChecked() || IsRememberedAsOpen());

    Run("new\nwindow 3d");
    EXPECT_FALSE(IsAnyWindowShown());

    Run("menu 32500");
    EXPECT_TRUE(IsAnyWindowShown() && IsMenuChecked() && IsRememberedAsOpen());

    Restart({{"RoutingPaletteVisible", "false"}});
    EXPECT_FALSE(IsAnyWindowShown());
}

TEST_F(Palette, ASectionWindowHidesItUntilThePlanComesBack)
{
    Run("window section");
    EXPECT_FALSE(IsAnyWindowShown() || IsMenuChecked());
    EXPECT_TRUE(IsRememberedAsOpen());

    Run("window plan");
    EXPECT_TRUE(IsAnyWindowShown());
}

TEST_F(Palette, CannotBeClosedDuringARoute)
{
    Run("press 27\nclose\nprobe\npress \"Finish Routing\"\nprobe\nclose",
        {[] { EXPECT_TRUE(Item(27).checked); }, [] { EXPECT_EQ(Item(27).caption, "Start Routing"); }});
    EXPECT_FALSE(IsAnyWindowShown() || IsRememberedAsOpen());
}

TEST_F(Palette, PipeworkOffersRoundSectionsPipeSizesAndPipeSystems)
{
    Run("choose 1 Pipework");
    EXPECT_THAT(PressedShapes(), ElementsAre(3));
    EXPECT_THAT(DisabledItems(), ElementsAre(2, 4, 5, 8, 10, 13, 14, 15));
    EXPECT_THAT(Item(9).entries, SizeIs(10));
    EXPECT_THAT(Entries(Item(23)), ElementsAre("Cold Water", "Hot Water", "Undefined"));
    EXPECT_EQ(settings.GetMEPSystemIndex(), 3);

    Run("choose 9 8");
    EXPECT_THAT(Item(7).value, Near(0.1143));
    EXPECT_THAT(Item(8).value, Near(0.1143));
}

TEST_F(Palette, ExactlyOneShapeIsPressed)
{
    const struct {
        const char* action;
        int pressed;
        int picture;
    } steps[]{{"press Rectangular", 2, 9005}, {"press Oval", 4, 9007}, {"press Flexible", 5, 9006},
              {"press 5", 5, 9006},           {"press 3", 3, 9006},    {"press 5", 5, 9006},
              {"choose 1 Cabling", 2, 9005}};
    for (const auto& [action, pressed, picture] : steps) {
        Run(action);
        EXPECT_THAT(PressedShapes(), ElementsAre(pressed)) << action;
        EXPECT_EQ(Item(6).imageId, picture) << action;
    }
}

TEST_F(Palette, ARouteTakesItsSettingsFromTheControls)
{
    Run(R"(set Width 0.4
           choose 10 0.2
           set Elevation 3
           set Alignment 8
           choose "MEP System" Return
           set "Default Layer" General
        )" +
        Route({"0 0", "1 0"}));
    const Testing::Json duct = Elements().at(0);
    EXPECT_THAT(PortPosition(duct, 0), Testing::At(0, 0, 3.1));
    EXPECT_EQ(duct["layer"], 1);
    EXPECT_EQ(duct["ports"][0]["system"], 1);
    EXPECT_THAT(duct["ports"][0]["width"].get<double>(), Near(0.4));
}

TEST_F(Palette, AChangeOfTheHostsSettingsKeepsTheSizesAndTheElevationReference)
{
    Run("choose 17 \"1st Reference Level\"\nset 20 1.5\nrefresh-settings\n" + Route({"0 0", "1 0"}));
    EXPECT_EQ(SelectedEntry(Item(17)), "1st Reference Level");
    EXPECT_THAT(Entries(Item(9)), Contains("0.400"));
    EXPECT_THAT(PortPosition(Elements().at(0), 0), Testing::At(0, 0, 2.5));
}

TEST_F(Palette, ARouteLocksWhatItCannotChange)
{
    const struct {
        const char* setUp;
        std::vector<int> disabled;
    } routes[]{
        {"press Rectangular", {1, 5, 15}},
        {"press Flexible", {1, 2, 3, 4, 7, 8, 9, 10, 15, 18}},
        {"choose 1 Pipework", {1, 2, 4, 5, 8, 10, 15}},
        {"choose 1 Cabling", {1, 3, 4, 5, 8, 15}},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.setUp);
        Run(route.setUp);
        const std::vector<int> whileIdle = DisabledItems();
        Run("press 27\nclick 0 0\nprobe\ncancel", {[&] { EXPECT_EQ(DisabledItems(), route.disabled); }});
        EXPECT_EQ(DisabledItems(), whileIdle);
    }
}

TEST_F(Palette, ThePlaneMethodsNeedThe3DWindowAndASegment)
{
    Run(R"(window 3d
           press 27
           click 0 0 2.4
           probe
           click 4 0 2.4
           choose 15 "Height Plane"
           probe
           cancel)",
        {[] { EXPECT_THAT(DisabledItems(), Contains(15)); },
         [&] {
             EXPECT_EQ(settings.GetConstructionMethod(), Routing::ConstructionMethod::HeightPlane);
             EXPECT_TRUE(Item(15).checked && !Item(12).checked);
         }});
    EXPECT_TRUE(Item(12).checked);
}

TEST_F(Palette, TheSystemsFollowTheProjectsAttributes)
{
    Run("probe", {[] {
            const auto extract = Ledra::New<BexelAttr::MEPSystem>();
            extract->SetName("Extract");
            extract->SetDomainMask(BexelAttr::MEPSystem::ForDucts);
            Standin::AttributeSet::Current().Add(extract);
            Standin::AttributeSet::Current().Announce(BexelAttr::idMEPSystem, {extract->GetIndex()});
        }});
    EXPECT_THAT(Entries(Item(23)), ElementsAre("Extract", "Return", "Supply", "Undefined"));
    EXPECT_EQ(SelectedEntry(Item(23)), "Supply");

    Run("new");
    EXPECT_THAT(Entries(Item(23)), ElementsAre("Return", "Supply", "Undefined"));
}

TEST_F(Palette, AnOpenedProjectBringsItsSlopeUnitSizesAndReferenceLevel)
{
    Run(R"(menu 32501
           set 5 Percent
           press 18
           press Add
           set 4 0.7
           press OK
           press OK
           press OK
           choose 17 "Current Story"
           save own.cvp
           new reset)");
    EXPECT_EQ(Item(21).text, " 0.0°");
    EXPECT_THAT(Item(9).entries, SizeIs(13));
    EXPECT_EQ(Item(16).caption, "to Project Zero");

    Run("open own.cvp");
    EXPECT_EQ(Item(21).text, " 0.0%");
    EXPECT_THAT(Entries(Item(9)), Contains("0.700"));
    EXPECT_EQ(Item(16).caption, "to Current Story");
}

TEST_F(Palette, TheSlopeIsLimitedAndShownInTheUnitOfThePreferences)
{
    const auto shows = [&](std::string text, double slope) {
        return [=, this] {
            EXPECT_EQ(Item(21).text, text);
            EXPECT_THAT(settings.GetSlope(), Near(slope));
        };
    };
    Run("press 27\nclick 0 0\npress 14\nset 21 95\nprobe\nset 21 2\nprobe\n" + ChooseSlopeUnit("Percent") +
            "probe\nset 21 2\n" + ChooseSlopeUnit("mm/m") + "probe\nset 21 35\nprobe\ncancel",
        {shows("89.0°", Kelvra::ToRadians(89)), shows(" 2.0°", Kelvra::ToRadians(2)),
         shows(" 3.5%", Kelvra::ToRadians(2)), shows("  20 mm per m", std::atan(0.02)),
         shows("  35 mm per m", std::atan(0.035))});
}

TEST_F(Palette, ASlopePerFootIsTypedAsAFractionOfAnInch)
{
    Run(ChooseSlopeUnit("Inch/Foot"));
    const std::pair<std::string, double> slopes[]{
        {"1/4", 1.0 / 48}, {"-1 1/2", -1.0 / 8}, {R"(-1 1/2\" per foot)", -1.0 / 8}, {"0/0", 0.0}};
    for (const auto& slope : slopes)
        Run("press 27\nclick 0 0\npress 14\nset 21 \"" + slope.first + "\"\nprobe\ncancel", {[&] {
                EXPECT_THAT(settings.GetSlope(), Near(std::atan(slope.second))) << slope.first;
                EXPECT_THAT(Item(21).text, EndsWith(" per foot"));
            }});
}

using Options = Palette;

TEST_F(Options, TheRowsSuitTheDomain)
{
    const struct {
        const char* setUp;
        std::vector<std::string> rows;
        std::vector<std::string> firstRow;
    } domains[]{
        {"press Rectangular",
         {"Connection Type", "Insulation", "Insulation Thickness", "Bend Type", "Transition Rule",
          "Connector Height"},
         {"Flanged", "Simple Body"}},
        {"press Flexible",
         {"Connection Type", "Insulation", "Insulation Thickness", "Transition Rule", "Connector Height"},
         {"Simple Body"}},
        {"choose 1 Pipework",
         {"Connection Type", "Insulation", "Insulation Thickness", "Transition Rule", "Connector Diameter"},
         {"Flanged", "Welded"}},
        {"choose 1 Cabling", {"Bend Type", "Transition Rule", "Cable Tray Cover"}, {"Radius", "Mitered"}},
    };
    for (const auto& domain : domains) {
        Run(domain.setUp + std::string("\npress \"Routing Options\""));
        EXPECT_EQ(Labels(), domain.rows);
        EXPECT_EQ(Entries(Item(domain.rows.front())), domain.firstRow);
    }
    EXPECT_TRUE(Item(24).checked);

    Run("cancel");
    EXPECT_FALSE(Item(24).checked);
}

TEST_F(Options, EachRowIsWrittenAtOnceAndEnablesThoseThatDependOnIt)
{
    Run(R"(press 24
           set "Insulation Thickness" 0.05
           set "Connector Height" 0.04
           choose "Bend Type" Mitered
           choose "Transition Rule" "Place after bend"
           set Insulation off
           choose "Connection Type" "Simple Body")");
    EXPECT_THAT(settings.GetInsulationThickness(), Near(0.05));
    EXPECT_THAT(settings.GetConnectorHeight(), Near(0.04));
    EXPECT_EQ(settings.GetBendType(), ObjectModel::BendType::Mitered);
    EXPECT_EQ(settings.GetTransitionRule(), Routing::TransitionRule::AfterBend);
    EXPECT_FALSE(settings.GetInsulation());
    EXPECT_FALSE(Item("Insulation Thickness").enabled || Item("Connector Height").enabled);

    Run(Route({"0 0", "1 0"}));
    EXPECT_EQ(Elements().at(0)["ports"][0]["connectionType"], "Simple Body");
}

TEST_F(Options, ConnectionsAndTheCoverStayAsTheyAreDuringARoute)
{
    for (const std::string change :
         {"choose \"Connection Type\" \"Simple Body\"", "set \"Connector Height\" 0.1"})
        EXPECT_THAT(RunFailing("press 27\nclick 0 0\npress 24\n" + change), HasSubstr(":4:"));

    Run(R"(choose 1 Cabling
           press 24
           set "Cable Tray Cover" on
           press 27
           press 24
           set "Cable Tray Cover" off
           probe
           press 27)",
        {[] { EXPECT_TRUE(Item("Cable Tray Cover").checked); }});
    EXPECT_TRUE(settings.GetCableTrayCover());
}

}  // namespace
