#pragma once

#include "objectmodel/Refs.h"

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace IFC {

/// The connections that an import is still to make, in the order in which they were asked for.
class PortPairQueue {
public:
    using Pair = std::pair<Topology::PortRef, Topology::PortRef>;

    void Append(const Topology::PortRef& first, const Topology::PortRef& second);
    /// The other port of the first pair that holds this one; null without such a pair.
    Topology::PortRef FindPartner(const Topology::PortRef& port) const;
    /// The same, and takes that pair out of the queue.
    Topology::PortRef TakePartner(const Topology::PortRef& port);
    /// Takes the pairs out in order, and hands each to `use`.
    template <class Use>
    void Drain(Use use)
    {
        for (std::optional<Pair>& pair : pairs) {
            if (!pair) continue;
            use(*pair);
            pair.reset();
        }
    }

private:
    std::optional<std::size_t> FindFirstPlace(const Topology::PortRef& port) const;

    std::vector<std::optional<Pair>> pairs;  // a pair that was taken out leaves a gap
    /// Most ports stand in one pair.
    std::unordered_map<Topology::PortRef, boost::container::small_vector<std::size_t, 1>> placesOfPort;
};

}  // namespace IFC
