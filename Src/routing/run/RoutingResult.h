#pragma once

#include <cstdint>

namespace Routing {

/// What the pieces of a routing run tell each other.
enum class RoutingResult : std::int32_t {
    Ok = 0,          ///< go on, or: the route is complete
    Abort = -1,      ///< end the tool and commit nothing
    Back = -2,       ///< the user stepped back past the first node, or there was nothing to do
    Repeat = -3,     ///< ask again at the new open port
    Cancelled = -4,  ///< the user gave up a junction, which needs no message
};

}  // namespace Routing
