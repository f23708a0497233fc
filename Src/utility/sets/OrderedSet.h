#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace Utility {

/// A hash set that iterates in insertion order, so that whatever is done member by member repeats exactly.
template <typename T>
class OrderedSet {
public:
    /// False when the value was a member already.
    bool Add(const T& value)
    {
        if (!lookup.insert(value).second) return false;
        order.push_back(value);
        return true;
    }

    bool Contains(const T& value) const { return lookup.contains(value); }

    template <typename Predicate>
    void RemoveIf(Predicate predicate)
    {
        std::erase_if(order, [&](const T& value) { return predicate(value) && lookup.erase(value) > 0; });
    }

    void Clear()
    {
        order.clear();
        lookup.clear();
    }

    bool IsEmpty() const { return order.empty(); }
    std::size_t GetSize() const { return order.size(); }
    const std::vector<T>& GetMembers() const { return order; }
    auto begin() const { return order.begin(); }
    auto end() const { return order.end(); }

private:
    std::vector<T> order;
    std::unordered_set<T> lookup;
};

}  // namespace Utility
