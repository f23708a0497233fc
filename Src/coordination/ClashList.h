#pragma once

#include "host/coordination/HostMarkUpServices.h"

#include <set>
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
    std::vector<Pair> pairs;
    std::set<Pair> known;
};

}  // namespace Coordination
