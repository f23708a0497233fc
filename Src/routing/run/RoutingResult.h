#pragma once

#include <cstdint>

namespace Routing {

/// How a stage of a routing run ended.
enum class RoutingResult : std::int32_t {
    Ok = 0,      ///< go on, or: the route is complete
    Abort = -1,  ///< end the tool and commit nothing
    Back = -2,   ///< the user stepped back past the route's first node
};

}  // namespace Routing
