#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "geometry/BasicPoint.h"
#include "tests/support/Elements.h"
#include "tests/support/Scenario.h"

namespace Testing {

/// A scenario with the questions that tests ask about the model. Elements are those of the dump,
/// in the order in which they joined the project, and a tool is a code such as "DRS".
class ModelScenario : public Scenario {
protected:
    /// All elements, or those of one tool.
    static std::vector<Json> Elements(std::string_view tool = {});
    /// The tool of each element.
    static std::vector<std::string> Tools();
    static std::vector<double> StraightLengths();

    static std::vector<Kelvra::BasicPoint> FreePorts();
    static std::size_t FreePortCount() { return FreePorts().size(); }
    static Kelvra::BasicPoint PortPosition(const Json& element, int port);
    /// The control points of each flexible duct, in the order of the elements.
    static std::vector<std::vector<Kelvra::BasicPoint>> FlexibleDuctPaths();

    /// Whether a point input waits for the user. For probes.
    static bool IsInputWaiting();
};

}  // namespace Testing
