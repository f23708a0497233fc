#pragma once

#include "host/coordination/HostMarkUpServices.h"

#include <functional>
#include <unordered_set>
#include <vector>

namespace Coordination {

/// Pairs of a MEP element and the element that it runs into, in the order of detection.
class ClashList {
public:
    using Pair = HostMarkUpServices::ElementPair;

    void Add(const Pair& clash)
    {
        pairs.push_back(clash);
        known.insert(clash);
    }

    bool Contains(const Pair& clash) const { return known.contains(clash); }
    const std::vector<Pair>& GetPairs() const { return pairs; }

private:
    /// Either element alone is far from unique, since a wall meets many ducts and a duct many walls.
    struct PairHash {
        std::size_t operator()(const Pair& pair) const noexcept
        {
            const std::hash<Pair::first_type> hash;
            return hash(pair.first) * 0x9E3779B97F4A7C15u ^ hash(pair.second);
        }
    };

    std::vector<Pair> pairs;
    std::unordered_set<Pair, PairHash> known;
};

}  // namespace Coordination
