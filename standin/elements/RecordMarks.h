#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Standin {

/// A set of records, told by their addresses: one bit for every 16 bytes of each 2 MB of memory that holds a
/// member. Records made one after another lie side by side, and so do their bits: a large set filled along a
/// network reads and writes one line of bits for many records, where a table with a slot for each record
/// would send each of them to a line of its own. The bits are finer than a cache line because that measured
/// faster: with a bit for each line, adding a network of 14,000 elements to the selection took about a sixth
/// longer.
///
/// Distinct members lie at least 16 bytes apart, as distinct records do.
///
/// A large set takes a block for each 2 MB of the model, megabytes in all, and emptying it keeps them
/// cleared for the next members: taken afresh from the heap after each selection, they would come as new
/// pages that the system finds and clears one by one, since the heap hands freed memory back in between.
class RecordMarks {
public:
    RecordMarks() = default;
    // It remembers where it last looked, which a copy or a move would carry over to the wrong set.
    RecordMarks(const RecordMarks&) = delete;
    RecordMarks& operator=(const RecordMarks&) = delete;

    /// False when the record was a member already.
    bool Add(const void* record)
    {
        const Place place = PlaceOf(record);
        std::uint64_t& word = RegionFor(place.region)[place.word];
        if (word & place.bit) return false;
        word |= place.bit;
        return true;
    }

    /// False when the record was not a member.
    bool Remove(const void* record)
    {
        const Place place = PlaceOf(record);
        std::uint64_t* bits = FindRegion(place.region);
        if (!bits || !(bits[place.word] & place.bit)) return false;
        bits[place.word] &= ~place.bit;
        return true;
    }

    bool Contains(const void* record) const
    {
        const Place place = PlaceOf(record);
        const std::uint64_t* bits = FindRegion(place.region);
        return bits && (bits[place.word] & place.bit) != 0;
    }

    void Clear()
    {
        for (auto& [region, bits] : regions) {
            std::fill_n(bits.get(), WordsInRegion, std::uint64_t{0});
            spare.push_back(std::move(bits));
        }
        regions.clear();
        lastBits = nullptr;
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

    static Place PlaceOf(const void* record)
    {
        const auto at = reinterpret_cast<std::uintptr_t>(record);
        const std::uintptr_t granule = at % RegionBytes / Granule;
        return {at / RegionBytes, granule / WordBits, std::uint64_t{1} << (granule % WordBits)};
    }

    /// Records of one network mostly lie in one region for many steps, so the last one found is tried first.
    std::uint64_t* FindRegion(std::uintptr_t region) const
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
        if (std::uint64_t* bits = FindRegion(region)) return bits;
        // Taken before the region is listed, so that a heap that refuses it leaves no region without a block.
        Bits block;
        if (spare.empty()) {
            block = std::make_unique<std::uint64_t[]>(WordsInRegion);
        } else {
            block = std::move(spare.back());
            spare.pop_back();
        }
        std::uint64_t* bits = block.get();
        regions.emplace(region, std::move(block));
        lastRegion = region;
        lastBits = bits;
        return bits;
    }

    std::unordered_map<std::uintptr_t, Bits> regions;
    /// Cleared blocks that the set held before it was last emptied.
    std::vector<Bits> spare;
    mutable std::uintptr_t lastRegion = 0;
    mutable std::uint64_t* lastBits = nullptr;
};

}  // namespace Standin
