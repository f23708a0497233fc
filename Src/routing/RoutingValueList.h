#pragma once

#include <vector>

namespace Routing {

/// The plan angles, from -pi to pi, to which the host snaps the cursor while a route is entered.
inline std::vector<double>& RoutingValueList()
{
    static std::vector<double> angles;
    return angles;
}

}  // namespace Routing
