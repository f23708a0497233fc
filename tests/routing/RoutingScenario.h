#pragma once

#include "tests/support/ModelScenario.h"

#include <string>
#include <vector>

namespace Testing {

/// The fixture of the tests that route.
class RoutingScenario : public ModelScenario {
protected:
    RoutingScenario();

    /// The script that starts a route, clicks the points ("0 0") and finishes it.
    static std::string Route(const std::vector<std::string>& points);
};

}  // namespace Testing
