#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Utility {

/// The objects that a walk has reached, told by their addresses, for a walk that only asks whether it has
/// been somewhere before. It keeps one bit for every 16 bytes of each 2 MB of memory that holds a member, so
/// objects that lie side by side find their bits side by side: a walk over a large network made in order then
/// reads its marks in order too, where a hash table would send each look-up to a place of its own.
///
/// Distinct members lie at least 16 bytes apart, as distinct objects of that size do.
///
/// A walk over a large model marks in a block for each 2 MB of it, megabytes in all. A set that ends leaves
/// its blocks cleared for the next one: taken afresh from the heap, they would come as new pages that the
/// system finds and clears one by one, since the heap hands freed memory back between walks.
class AddressSet {
public:
    AddressSet() = default;
    // It remembers where it last looked, which a copy or a move would carry over to the wrong set.
    AddressSet(const AddressSet&) = delete;
    AddressSet& operator=(const AddressSet&) = delete;
    ~AddressSet();

    /// False when the address was a member already.
    bool Add(const void* address)
    {
        const Place place = PlaceOf(address);
        std::uint64_t& word = RegionFor(place.region)[place.word];
        if (word & place.bit) return false;
        word |= place.bit;
        return true;
    }

    bool Contains(const void* address) const
    {
        const Place place = PlaceOf(address);
        const std::uint64_t* bits = FindRegion(place.region);
        return bits && (bits[place.word] & place.bit) != 0;
    }

private:
    static constexpr std::uintptr_t Granule = 16;
    static constexpr std::uintptr_t RegionBytes = std::uintptr_t{2} << 20;
    static constexpr std::uintptr_t WordBits = 64;
    static constexpr std::size_t WordsInRegion = RegionBytes / Granule / WordBits;
    static_assert(std::has_single_bit(Granule) && std::has_single_bit(RegionBytes));

    using Bits = std::unique_ptr<std::uint64_t[]>;

    struct Place {
        std::uintptr_t region;
        std::size_t word;
        std::uint64_t bit;
    };

    static Place PlaceOf(const void* address)
    {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        const std::uintptr_t granule = at % RegionBytes / Granule;
        return {at / RegionBytes, granule / WordBits, std::uint64_t{1} << (granule % WordBits)};
    }

    /// A walk mostly stays within one region for many steps, so the last one found is tried first.
    const std::uint64_t* FindRegion(std::uintptr_t region) const
    {
        if (lastBits && region == lastRegion) return lastBits;
        const auto found = regions.find(region);
        if (found == regions.end()) return nullptr;
        lastRegion = region;
        lastBits = found->second.get();
        return lastBits;
    }

    std::uint64_t* RegionFor(std::uintptr_t region)
    {
        if (const std::uint64_t* bits = FindRegion(region)) return const_cast<std::uint64_t*>(bits);
        // Taken before the region is listed, so that a heap that refuses it leaves no region without a block.
        Bits block = TakeBlock();
        std::uint64_t* bits = block.get();
        regions.emplace(region, std::move(block));
        lastRegion = region;
        lastBits = bits;
        return bits;
    }

    /// A cleared block, one that an earlier set left if there is one.
    static Bits TakeBlock();
    /// The cleared blocks of the sets that have ended.
    static std::vector<Bits>& SpareBlocks();

    std::unordered_map<std::uintptr_t, Bits> regions;
    mutable std::uintptr_t lastRegion = 0;
    mutable const std::uint64_t* lastBits = nullptr;
};

}  // namespace Utility
