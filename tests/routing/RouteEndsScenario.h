#pragma once

#include "tests/routing/RoutingScenario.h"
#include "tests/support/Elements.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// For the tests of how routes start and end. The parts that they place have these ports at level 2.4:
/// - an in-line device (DIL): 0.5 x 0.3, facing back at the click and ahead 0.3 further along x;
/// - a terminal (DFT): round 0.2, facing up at the click;
/// - a flexible duct (FD): round 0.2, at the click and 1 further along x.
/// All are "Simple Body". A right-angled bend's legs are as long as it is wide, and a transition is 0.3 long.
class RouteEndsScenario : public RoutingScenario {
protected:
    inline static const std::string SimpleBody = R"(press "Routing Options"
                                                    choose "Connection Type" "Simple Body"
                                                    )";
    inline static const std::string AfterBend = R"(press "Routing Options"
                                                   choose "Transition Rule" "Place after bend"
                                                   )";
    inline static const std::string Inconsistent = "Cannot connect due to geometrical inconsistencies!";

    /// The script that starts a route and clicks the points, without finishing it.
    static std::string Click(const std::vector<std::string>& points)
    {
        std::string script = "press \"Start Routing\"\n";
        for (const std::string& point : points) script += "click " + point + "\n";
        return script;
    }

    static std::string RiseTo(const std::string& elevation)
    {
        return "press \"Vertical Rise\"\nset Elevation " + elevation + "\npress OK\n";
    }

    /// Drops from level 6 to 5 above the plan point, which leaves the route short of the port that the plan
    /// finds there. The start is made free by a second port at that point, and by choosing neither.
    static std::string DropAbove(const std::string& point)
    {
        return "set Elevation 6\n" + Click({point}) + "press Cancel\n" + RiseTo("5") + "cancel";
    }

    static std::string LowTerminal(const std::string& point)
    {
        return "window 3d\ntool DFT\ndefault level 1\nclick " + point + " 1\nwindow plan\n";
    }

    /// Width and height.
    static std::pair<double, double> PortSize(const Json& element, std::size_t port)
    {
        const Json& row = element.at("ports").at(port);
        return {row.at("width").get<double>(), row.at("height").get<double>()};
    }

    static auto Sized(double width, double height) { return testing::Pair(Near(width), Near(height)); }

    /// An attempt, in a model made for it, that must end in this alert and change nothing.
    struct Refusal {
        std::string model;
        std::string attempt;
        std::string alert;
    };

    void ExpectRefused(const std::vector<Refusal>& refusals)
    {
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(refusal.model + "\n" + refusal.attempt);
            Restart();
            Run(refusal.model);
            const std::vector<Json> before = Elements();

            Run(refusal.attempt);

            EXPECT_THAT(AlertTexts(), testing::ElementsAre(testing::HasSubstr(refusal.alert)));
            EXPECT_EQ(Elements(), before);
        }
    }
};

}  // namespace Testing
