/*
 * Compares a target port with the current routing settings before any geometry is built. The
 * factory picks the variant for the domain, and a failed match leaves its reason in the matcher's
 * error.
 */
#include "routing/actions/ends/PostRoutingMatcher.h"

#include "routing/CurrentRoutingData.h"
#include "topology/Port.h"

namespace Routing {
namespace {

using Topology::Domain;
using Utility::ConnectionMessage;

// The domain is fixed at compile time, so the height test takes effect only for cable carriers;
// pipes and ducts are judged by connection type alone.
template <Domain Trade>
class PostRoutingMatcherDerived : public PostRoutingMatcher {
public:
    bool Match(const Topology::ConstPortRef& target, const CurrentRoutingData& routingData) override
    {
        // This is tested first, so a tray that differs in both type and height is reported for its
        // type.
        if (target->GetConnectionType() != routingData.GetConnectionType()) {
            error.Set(ConnectionMessage::ConnectionTypesDiffer);
            return false;
        }
        // A tray reducer changes the width alone, so the heights must be the very same.
        if (Trade == Domain::CableCarrier && target->GetHeight() != routingData.GetHeight()) {
            error.Set(ConnectionMessage::CableCarrierHeightsDiffer);
            return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<PostRoutingMatcher> CreatePostRoutingMatcher(Domain domain)
{
    switch (domain) {
    case Domain::Pipe: return std::make_unique<PostRoutingMatcherDerived<Domain::Pipe>>();
    case Domain::CableCarrier: return std::make_unique<PostRoutingMatcherDerived<Domain::CableCarrier>>();
    default: return std::make_unique<PostRoutingMatcherDerived<Domain::Duct>>();
    }
}

}  // namespace Routing
