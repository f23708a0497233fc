/*
 * Plays made-up routes through the script runner and checks each one against snapshots taken
 * before it: the model must be free of flaws, and a change must belong to an undo step. A test's
 * seed feeds one generator, from which eight routes in a row draw. They build on the same model,
 * so a later route can join what an earlier one left. The lines played are gathered in one script,
 * which is printed when a check fails.
 */
#include <istream>
#include <random>
#include <sstream>

#include "routing/CurrentRoutingData.h"
#include "standin/script/Script.h"
#include "tests/routing/RandomUser.h"
#include "tests/routing/RoutingScenario.h"
#include "tests/support/Seeds.h"
#include "tests/support/Soundness.h"

namespace {

using namespace testing;
using Testing::Json;
using Testing::RandomUser;

class RandomRoutes : public Testing::RoutingScenario, public WithParamInterface<unsigned> {
protected:
    static RandomUser::Landmarks FindLandmarks()
    {
        RandomUser::Landmarks landmarks{FreePorts(), {}};
        for (const Json& element : Elements()) {
            if (!element["parameters"].contains("MEP_StraightLength")) continue;
            // Halfway between the two end ports: a straight from (0, 0) to (4, 0) gives (2, 0).
            const Kelvra::BasicPoint start = PortPosition(element, 0);
            landmarks.segmentMiddles.push_back(start + (PortPosition(element, 1) - start) / 2.0);
        }
        return landmarks;
    }

    /// Plays one route, and holds the model against that from before it.
    void RouteAtRandom()
    {
        const std::vector<Json> before = Elements();
        const std::size_t stepsBefore = UndoNames().size();
        const std::size_t freeBefore = FreePortCount();
        const Testing::StepRecorder steps;

        RandomUser user(random, FindLandmarks());
        std::istream lines(&user);
        std::ostringstream errors;
        Standin::RunScript(lines, errors);
        // Added before the checks, since a failed ASSERT leaves this method at once and the
        // printed script would then lack the failing route.
        script += user.GetScript();

        ASSERT_EQ(errors.str(), "");
        ASSERT_THAT(Testing::FindFlaws(), IsEmpty());
        ASSERT_THAT(ReportLines(), IsEmpty()) << "the route ended in an exception";
        EXPECT_TRUE(Routing::CurrentRoutingData::Instance().IsIdle());
        EXPECT_THAT(Dump()["feedback"]["kept"], IsEmpty());
        EXPECT_THAT(Dump()["feedback"]["guides"], IsEmpty());
        EXPECT_THAT(StraightLengths(), Each(Gt(0.0)));
        // A route that joins nothing adds its own two ends; an end that joins a free port adds
        // none and takes that port away.
        EXPECT_LE(FreePortCount(), freeBefore + 2) << "the run has a gap";

        // A junction at the first click is a step of its own.
        const bool junctionOffered = user.GetScript().find("choose 3 ") != std::string::npos;
        const std::size_t newSteps = UndoNames().size() - stepsBefore;
        EXPECT_LE(newSteps, junctionOffered ? 2u : 1u);
        EXPECT_TRUE(newSteps > 0 || Elements() == before) << "the model changed without an undo step";
        steps.ExpectUndoAndRedoGiveBackEachModel();
    }

    std::mt19937 random{GetParam()};
    std::string script;
};

TEST_P(RandomRoutes, EachEndsInASoundModelAsOneStepOrInNoChange)
{
    constexpr int RouteCount = 8;
    for (int route = 0; route < RouteCount && !HasFailure(); ++route) RouteAtRandom();

    ASSERT_FALSE(HasFailure()) << "at the end of:\n" << script;
    EXPECT_THAT(UndoNames(), AllOf(Not(IsEmpty()), Each("Routing")));
    Testing::ExpectSameAfterSavingAndOpening();
}

// CI plays these; CONVEYRA_ROUTE_SEEDS=201-20000 build/release/bin/routing_tests
// --gtest_filter='Seeds/RandomRoutes.*' plays others.
const std::pair<unsigned, unsigned> PlayedSeeds = Testing::SeedRange("CONVEYRA_ROUTE_SEEDS", 1, 200);
// Range leaves out its end, so seeds 1 to 200 need Range(1, 201).
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRoutes, Range(PlayedSeeds.first, PlayedSeeds.second + 1));

}  // namespace
