#include "tests/routing/RoutingScenario.h"

namespace Testing {

std::string RoutingScenario::Route(const std::vector<std::string>& points)
{
    std::string script = "press \"Start Routing\"\n";
    for (const std::string& point : points) script += "click " + point + "\n";
    return script + "press \"Finish Routing\"\n";
}

}  // namespace Testing
