#include "tests/routing/RoutingScenario.h"

#include "routing/CurrentRoutingData.h"

namespace Testing {

RoutingScenario::RoutingScenario()
{
    // No reset clears this, so it would outlast a test that shares its process.
    Routing::CurrentRoutingData::Instance().SetFlexible(false);
    Routing::CurrentRoutingData::Instance().ResetToFactoryDefaults();
}

std::string RoutingScenario::Route(const std::vector<std::string>& points)
{
    std::string script = "press \"Start Routing\"\n";
    for (const std::string& point : points) script += "click " + point + "\n";
    return script + "press \"Finish Routing\"\n";
}

}  // namespace Testing
