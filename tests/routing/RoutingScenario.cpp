#include "tests/routing/RoutingScenario.h"

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "routing/CurrentRoutingData.h"
#include "standin/elements/ElementIds.h"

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

std::vector<std::vector<Kelvra::BasicPoint>> RoutingScenario::FlexibleDuctPaths()
{
    std::vector<std::vector<Kelvra::BasicPoint>> paths;
    for (const Json& element : Elements()) {
        const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(Standin::FindElement(element["id"]));
        if (const auto duct = ObjectModel::FlexibleSegment::CastFrom(ObjectModel::MEPObjectOfSymbol(symbol)))
            paths.push_back(duct->GetControlPoints());
    }
    return paths;
}

}  // namespace Testing
