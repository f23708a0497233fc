#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace Utility {

/// A hash set that iterates in insertion order, so that whatever is done member by member repeats exactly.
///
/// The members lie in one list, and the hash table holds only their places in it: a member costs one copy of
/// itself and a few bytes of table, and adding one allocates nothing but the list's and the table's growth.
template <typename T>
class OrderedSet {
public:
    /// False when the value was a member already.
    bool Add(const T& value)
    {
        if (slots.empty()) Rehash(MinSlots);
        std::uint32_t& slot = slots[FindSlot(value)];
        if (slot != Empty) return false;
        order.push_back(value);
        slot = static_cast<std::uint32_t>(order.size());
        if (order.size() * 2 > slots.size()) Rehash(slots.size() * 2);
        return true;
    }

    bool Contains(const T& value) const { return !slots.empty() && slots[FindSlot(value)] != Empty; }

    template <typename Predicate>
    void RemoveIf(Predicate predicate)
    {
        if (std::erase_if(order, predicate) > 0) Rehash(slots.size());
    }

    void Clear()
    {
        order.clear();
        slots.clear();
    }

    bool IsEmpty() const { return order.empty(); }
    std::size_t GetSize() const { return order.size(); }
    const std::vector<T>& GetMembers() const { return order; }
    auto begin() const { return order.begin(); }
    auto end() const { return order.end(); }

private:
    /// A slot holds a member's place in the list, counted from 1.
    static constexpr std::uint32_t Empty = 0;
    /// A power of two, as every size of the table is.
    static constexpr std::size_t MinSlots = 16;
    static constexpr std::uintptr_t PageBytes = 4096;
    static constexpr std::uintptr_t CacheLine = 64;
    static constexpr std::size_t SlotsInBlock = PageBytes / CacheLine;

    /// The slot of the value, or the empty one where it would go. At most half the slots are taken.
    std::size_t FindSlot(const T& value) const
    {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = StartOf(value) & mask;; at = (at + 1) & mask)
            if (slots[at] == Empty || order[slots[at] - 1] == value) return at;
    }

    /// A reference to a database object hashes by the address of its record, which is in hand, so that a
    /// look-up reads nothing of the object. Members still compare as their type says, and the list keeps
    /// their order.
    static std::size_t HashOf(const T& value)
    {
        if constexpr (requires { value.GetRecord().get(); })
            return std::hash<const void*>{}(value.GetRecord().get());
        else
            return std::hash<T>{}(value);
    }

    static constexpr bool IsAddress = requires(const T& value) { value.GetRecord().get(); }
    || std::is_pointer_v<T>;

    static const void* AddressOf(const T& value)
    {
        if constexpr (std::is_pointer_v<T>)
            return value;
        else
            return value.GetRecord().get();
    }

    /// Where the search for the value starts. Objects that a walk reaches one after another mostly lie near
    /// each other in memory, and so do their slots in a large table: the page of memory that holds the
    /// object picks a block of slots, and its cache line within the page its slot within the block. A large
    /// walk then finds its slots side by side instead of all over a table that outgrows the caches.
    std::size_t StartOf(const T& value) const
    {
        if constexpr (IsAddress) {
            if (slots.size() >= 2 * SlotsInBlock) {
                const auto address = reinterpret_cast<std::uintptr_t>(AddressOf(value));
                const std::size_t block = Spread(address / PageBytes) & (slots.size() / SlotsInBlock - 1);
                return block * SlotsInBlock + address % PageBytes / CacheLine;
            }
        }
        return Spread(HashOf(value));
    }

    /// Keeps neighbouring hashes, such as creation numbers or addresses, from crowding into neighbouring
    /// slots.
    static std::size_t Spread(std::size_t hash)
    {
        constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15;
        const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * Golden;
        return static_cast<std::size_t>(mixed ^ (mixed >> 32));
    }

    void Rehash(std::size_t slotCount)
    {
        slots.assign(std::max(slotCount, MinSlots), Empty);
        for (std::size_t place = 0; place < order.size(); ++place)
            slots[FindSlot(order[place])] = static_cast<std::uint32_t>(place + 1);
    }

    std::vector<T> order;
    std::vector<std::uint32_t> slots;
};

}  // namespace Utility
