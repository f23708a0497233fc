// How a route fits into the project: its layer, its stories and groups, and the library it needs.

#include "host/elements/Attributes.h"
#include "standin/elements/Stories.h"
#include "tests/routing/RoutingScenario.h"
#include "utility/elements/Attributes.h"

namespace {

using namespace testing;
using BexelAttr::Layer;
using Testing::Json;

// Layers are looked up and reported by these numbers, while the scripts choose the same layers by
// name.
constexpr std::int16_t General = 1;
constexpr std::int16_t Construction = 2;
constexpr std::int16_t BuildingServices = 19;

class RoutingProject : public Testing::RoutingScenario {
protected:
    static void SetLayerFlags(std::int16_t layer, std::uint16_t flags)
    {
        // The lookup gives read access only, so the const is cast away to change the layer itself.
        Ledra::ConstCast(Utility::GetLayerAttributeRef(layer))->SetFlags(flags);
    }

    /// One value of each element.
    static std::vector<Json> ValuesOf(const char* key)
    {
        // The values keep the order of the elements, which the ElementsAre checks below rely on.
        std::vector<Json> values;
        for (const Json& element : Elements()) values.push_back(element[key]);
        return values;
    }
};

TEST_F(RoutingProject, AHiddenLayerIsShownOnRequest)
{
    SetLayerFlags(BuildingServices, Layer::Hidden);
    // Showing a layer is no undo step.
    RunUnchecked(R"(press "Start Routing"
           click 0 0
           show
           press OK
           click 1 0
           press "Finish Routing")");

    EXPECT_THAT(TranscriptText(), HasSubstr(R"(The layer named "Building Services" is hidden.)"));
    EXPECT_EQ(Utility::GetLayerAttributeRef(BuildingServices)->GetFlags(), 0);
    EXPECT_THAT(ValuesOf("layer"), ElementsAre(BuildingServices));
}

// Building Services is locked, so another layer has to be chosen. General is hidden, which raises
// the next question, and Construction is free and ends the chain.
TEST_F(RoutingProject, TheUserIsAskedUntilTheLayerIsNeitherLockedNorHidden)
{
    SetLayerFlags(BuildingServices, Layer::Locked);
    SetLayerFlags(General, Layer::Hidden);
    Run(R"(press "Start Routing"
           click 0 0
           press OK
           set Layer General
           press OK
           press "Choose another layer"
           set Layer Construction
           press OK
           click 1 0
           press "Finish Routing")");

    EXPECT_THAT(ValuesOf("layer"), ElementsAre(2));
    // The user chose another layer instead of having this one shown, so its flag must stay.
    EXPECT_EQ(Utility::GetLayerAttributeRef(General)->GetFlags(), Layer::Hidden);
}

// A layer chosen in place of a hidden one must take elements too, or the route would land on a locked one.
TEST_F(RoutingProject, ALockedLayerChosenInPlaceOfAHiddenOneIsRefusedToo)
{
    SetLayerFlags(General, Layer::Hidden);
    SetLayerFlags(Construction, Layer::Locked);
    Run(R"(press "Start Routing"
           click 0 0
           set "Default Layer" General
           click 3 0
           press "Choose another layer"
           set Layer Construction
           press OK
           set Layer "Building Services"
           press OK
           press "Finish Routing")");

    // The hidden layer's question, then the locked one's.
    EXPECT_THAT(TranscriptText(), HasSubstr("dialog: Warning!\ndialog: Warning!\nstep: Routing"));
    // There are two values because a duct of 3 m is split at the 1.95 length limit.
    EXPECT_THAT(ValuesOf("layer"), ElementsAre(BuildingServices, BuildingServices));
}

// The layer changes after the first leg is set, so the question comes up in the middle of the
// route. Cancelling it gives up the earlier leg too.
TEST_F(RoutingProject, CancellingTheLayerQuestionOnTheWayDiscardsTheRoute)
{
    SetLayerFlags(General, Layer::Protected);
    Run(R"(press "Start Routing"
           click 0 0
           click 4 0
           set "Default Layer" General
           click 4 4
           cancel)");

    EXPECT_THAT(Elements(), IsEmpty());
}

// The pipe rises from 2.4 to 4 through the floor at 3. In a free route the riser belongs to the
// story where it begins, so the order straight, bend, riser, bend, straight gives 0, 0, 0, 1, 1.
// In the second run the route starts on an existing pipe and takes over its story throughout.
TEST_F(RoutingProject, AFreeRouteGoesToTheStoriesItPassesAndAConnectedOneToItsNeighbours)
{
    Standin::GetStories()->SetFloors({{0, 0.0, "Ground Floor"}, {1, 3.0, "First Floor"}});
    const std::string riseAndGoOn = "press \"Vertical Rise\"\nset Elevation 4\npress OK\n";

    Run("choose Domain Pipework\nset 7 0.1\npress \"Start Routing\"\nclick 0 0\nclick 2 0\n" + riseAndGoOn +
        "click 4 0\npress \"Finish Routing\"");
    EXPECT_THAT(ValuesOf("story"), ElementsAre(0, 0, 0, 1, 1));

    Run("undo");
    // The rise has left the elevation at 4, and undo is not relied on to bring it back, so it is
    // set again before the pipe is laid.
    Run("set 20 2.4\n" + Route({"0 0", "1 0"}) + "press \"Start Routing\"\nclick 1 0\n" + riseAndGoOn +
        "click 4 0\npress \"Finish Routing\"");
    EXPECT_THAT(ValuesOf("story"), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(RoutingProject, WhenTheHostAsksForGroupsARouteJoinsItsNeighboursOrFormsItsOwn)
{
    Run("switch join-groups on\nswitch suspend-groups on\n" + Route({"0 0", "3 0"}) +
        Route({"3 0", "4.5 0"}) + Route({"0 5", "1 5"}));

    // The first two routes form one run of 4.5 m, which is three straights at the 1.95 limit and
    // one group. The third route touches nothing and gets a group of its own.
    EXPECT_THAT(ValuesOf("group"), ElementsAre(1, 1, 1, 2));
}

// The first start fails on the domain that is set. For the second the setting is Ductwork, but the
// click hits the end of a pipe, and the domain of that pipe counts.
TEST_F(RoutingProject, WithoutThePartsOfTheDomainThatIsSetOrClickedTheToolEndsWithAWarning)
{
    Run("choose Domain Pipework\n" + Route({"0 0", "1 0"}) + "tool PTF\npart \"Plain Object\"");

    Run(R"(press "Start Routing"
           answer Cancel
           choose Domain Ductwork
           press "Start Routing"
           click 1 0
           answer Cancel)");

    // The first letter is left out so that the check holds for a capital as well as a small one.
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("ibrary"), HasSubstr("ibrary")));
    // The one step is the pipe laid at the beginning; neither failed start may add another.
    EXPECT_THAT(UndoNames(), SizeIs(1));
}

}  // namespace
