/*
 * Answers a test's questions about the model by taking a new JSON dump on each call, so an answer
 * holds only until the model changes. Most queries filter the list that Elements returns and keep
 * its order. FlexibleDuctPaths goes from the dump back to live objects by element id, and
 * IsInputWaiting asks the input service instead.
 */
#include "tests/support/ModelScenario.h"

#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/InputService.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "standin/elements/ElementIds.h"

namespace Testing {

namespace {

Kelvra::BasicPoint PositionOf(const Json& port)
{
    const Json& position = port.at("position");
    return {position.at(0).get<double>(), position.at(1).get<double>(), position.at(2).get<double>()};
}

std::string ToolOf(const Json& element)
{
    return element.at("tool").is_null() ? "" : element.at("tool").get<std::string>();
}

}  // namespace

std::vector<Json> ModelScenario::Elements(std::string_view tool)
{
    // The dump needs a name of its own, because at() returns a reference into it that the loop
    // goes on using.
    const Json dump = Dump();
    std::vector<Json> elements;
    for (const Json& element : dump.at("elements"))
        if (tool.empty() || ToolOf(element) == tool) elements.push_back(element);
    return elements;
}

std::vector<std::string> ModelScenario::Tools()
{
    std::vector<std::string> tools;
    for (const Json& element : Elements()) tools.push_back(ToolOf(element));
    return tools;
}

std::vector<double> ModelScenario::StraightLengths()
{
    std::vector<double> lengths;
    // An element without a class gives the text "null" here and is passed over.
    for (const Json& element : Elements())
        if (element.value("class", Json()).dump().find("RigidSegment") != std::string::npos)
            lengths.push_back(element.at("parameters").at("MEP_StraightLength").get<double>());
    return lengths;
}

std::vector<Kelvra::BasicPoint> ModelScenario::FreePorts()
{
    std::vector<Kelvra::BasicPoint> positions;
    for (const Json& element : Elements())
        for (const Json& port : element.value("ports", Json::array()))
            if (port.at("partner").is_null()) positions.push_back(PositionOf(port));
    return positions;
}

Kelvra::BasicPoint ModelScenario::PortPosition(const Json& element, int port)
{
    // A negative port turns into a huge index, so at() throws for it as for one past the end.
    return PositionOf(element.at("ports").at(static_cast<std::size_t>(port)));
}

bool ModelScenario::IsInputWaiting()
{
    return HostApi::GetInputService()->GetRunningInputCount() > 0;
}

std::vector<std::vector<Kelvra::BasicPoint>> ModelScenario::FlexibleDuctPaths()
{
    std::vector<std::vector<Kelvra::BasicPoint>> paths;
    for (const Json& element : Elements()) {
        const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(Standin::FindElement(element["id"]));
        // Other elements add no entry, so an index into the paths is not an index into Elements.
        if (const auto duct = ObjectModel::FlexibleSegment::CastFrom(ObjectModel::MEPObjectOfSymbol(symbol)))
            paths.push_back(duct->GetControlPoints());
    }
    return paths;
}

}  // namespace Testing
