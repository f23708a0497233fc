/*
 * Passes bit blocks from sets that end to sets that begin, through one list shared by all of them.
 */
#include "utility/sets/AddressSet.h"

#include <algorithm>

namespace Utility {

AddressSet::~AddressSet()
{
    std::vector<Bits>& spare = SpareBlocks();
    for (auto& [region, bits] : regions) {
        // TakeBlock hands spare blocks out as they are, so they must be zeroed before they go
        // back.
        std::fill_n(bits.get(), WordsInRegion, std::uint64_t{0});
        spare.push_back(std::move(bits));
    }
}

AddressSet::Bits AddressSet::TakeBlock()
{
    std::vector<Bits>& spare = SpareBlocks();
    if (spare.empty()) return std::make_unique<std::uint64_t[]>(WordsInRegion);
    Bits bits = std::move(spare.back());
    spare.pop_back();
    return bits;
}

std::vector<AddressSet::Bits>& AddressSet::SpareBlocks()
{
    static std::vector<Bits> spare;
    return spare;
}

}  // namespace Utility
