#pragma once

#include "host/HostApi.h"
#include "host/services/HostServices.h"

namespace Utility {

/// Lets the cursor snap to connections for as long as it lives.
class ConnectionSnapping {
public:
    ConnectionSnapping() { HostApi::Services().SetConnectionSnapping(true); }
    ConnectionSnapping(const ConnectionSnapping&) = delete;
    ConnectionSnapping& operator=(const ConnectionSnapping&) = delete;
    ~ConnectionSnapping() { HostApi::Services().SetConnectionSnapping(saved); }

private:
    bool saved = HostApi::Services().GetConnectionSnapping();
};

}  // namespace Utility
