#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Routing {

/// A list that grows at its end, and can be cut back to the lengths that were marked on the way.
template <class Item>
class BookmarkedArray {
public:
    void Append(Item item) { items.push_back(std::move(item)); }
    void SetBookmark() { bookmarks.push_back(items.size()); }

    /// Removes the latest bookmark, and hands out what was appended since, the last item first.
    std::vector<Item> PopToBookmark()
    {
        std::vector<Item> popped;
        if (bookmarks.empty()) return popped;
        for (; items.size() > bookmarks.back(); items.pop_back()) popped.push_back(std::move(items.back()));
        bookmarks.pop_back();
        return popped;
    }

    void Clear() { *this = {}; }

    const std::vector<Item>& GetItems() const { return items; }
    bool IsEmpty() const { return items.empty(); }
    std::size_t GetCount() const { return items.size(); }
    const Item& GetLast() const { return items.back(); }
    Item& operator[](std::size_t index) { return items[index]; }
    const Item& operator[](std::size_t index) const { return items[index]; }

private:
    std::vector<Item> items;
    std::vector<std::size_t> bookmarks;
};

}  // namespace Routing
