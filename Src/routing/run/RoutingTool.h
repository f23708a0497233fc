#pragma once

namespace Routing {

/// What the palette's Start button does. It cancels a running input and, unless that is nested in another,
/// has the host begin a routing run once the current callback has returned.
void StartRouting();

}  // namespace Routing
