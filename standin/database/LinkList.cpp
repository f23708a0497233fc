/*
 * Keeps an object's links in order, in three slots of the list itself or in a heap block. `room`
 * alone tells which of the two is in use, so it has to change together with the storage. Slots
 * from `count` on are raw memory: links are constructed into them and destroyed again as the count
 * moves.
 */
#include "standin/database/LinkList.h"

#include <algorithm>
#include <new>

namespace Ledra {

LinkList::iterator LinkList::insert(const_iterator place, const LinkEnd& link)
{
    // Growing invalidates `place` and may destroy the link that `link` refers to, so the offset
    // and a copy are taken first.
    const auto offset = static_cast<std::size_t>(place - begin());
    LinkEnd added(link);
    Reserve(count + 1);
    LinkEnd* const first = data();
    std::construct_at(first + count, std::move(added));
    ++count;
    // With three links and offset 1, the new link is built at index 3 and rotated to 1; the old 1
    // and 2 become 2 and 3.
    std::rotate(first + offset, first + count - 1, first + count);
    return first + offset;
}

LinkList::iterator LinkList::erase(const_iterator place)
{
    LinkEnd* const first = data();
    LinkEnd* const removed = first + (place - first);
    std::move(removed + 1, first + count, removed);
    std::destroy_at(first + count - 1);
    --count;
    return removed;
}

void LinkList::clear() noexcept
{
    std::destroy_n(data(), count);
    count = 0;
}

bool LinkList::operator==(const LinkList& other) const
{
    return std::equal(begin(), end(), other.begin(), other.end());
}

void LinkList::Reserve(std::size_t wanted)
{
    if (wanted <= room) return;
    // An object that outgrows the list in the record mostly takes one link more, such as a copy's link to its
    // source, and keeps it for a command.
    const auto grown = static_cast<std::uint32_t>(
        IsInline() ? wanted : std::max<std::size_t>(wanted, 2 * std::size_t{room}));
    // `grown` exceeds `room`, which is at least three, so a heap block never has the room that
    // marks an inline list. Adding links one by one gives rooms of 3, 4, 8 and 16.
    auto* moved = static_cast<LinkEnd*>(::operator new(grown * sizeof(LinkEnd)));
    LinkEnd* const old = data();
    std::uninitialized_move_n(old, count, moved);
    std::destroy_n(old, count);
    if (!IsInline()) ::operator delete(old, room * sizeof(LinkEnd));
    // The pointer shares its bytes with the inline links, so it is set only after they are moved
    // out and destroyed.
    storage.heap = moved;
    room = grown;
}

void LinkList::Release() noexcept
{
    clear();
    if (!IsInline()) ::operator delete(storage.heap, room * sizeof(LinkEnd));
    room = InlineCount;
}

// Expects this list to be empty and inline, as a new or released one is.
void LinkList::TakeFrom(LinkList& other) noexcept
{
    if (other.IsInline()) {
        std::uninitialized_move_n(other.storage.ends, other.count, storage.ends);
        count = other.count;
        other.clear();
        return;
    }
    storage.heap = other.storage.heap;
    count = other.count;
    room = other.room;
    other.count = 0;
    other.room = InlineCount;
}

}  // namespace Ledra
