#pragma once

#include "objectmodel/Refs.h"
#include "topology/Domain.h"
#include "utility/ports/ConnectionError.h"

#include <memory>

namespace Routing {

class CurrentRoutingData;

/// Tells whether a rigid route with the current settings may end on a port at all.
class PostRoutingMatcher {
public:
    virtual ~PostRoutingMatcher() = default;

    virtual bool Match(const Topology::ConstPortRef& target, const CurrentRoutingData& routingData) = 0;
    const Utility::ConnectionError& GetError() const { return error; }

protected:
    Utility::ConnectionError error;
};

/// An unknown domain counts as duct.
std::unique_ptr<PostRoutingMatcher> CreatePostRoutingMatcher(Topology::Domain domain);

}  // namespace Routing
