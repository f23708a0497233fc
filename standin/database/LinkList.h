#pragma once

#include "host/database/Association.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

namespace Ledra {

struct Record;

/// The live associations by their numbers. Plain data, so that it outlives every association.
inline constexpr std::size_t MostAssociations = 4096;
extern std::array<const Association*, MostAssociations> associationsByNumber;

/// One end of a link, as held by the object that stands on `side`.
struct LinkEnd {
    LinkEnd(const Association* association, Side side, std::shared_ptr<Record> other)
        : association(association->GetNumber()), side(side), other(std::move(other))
    {
    }

    const Association* GetAssociation() const { return associationsByNumber[association]; }
    bool IsOf(const Association& kind, Side end) const
    {
        return association == kind.GetNumber() && side == end;
    }

    /// Its number: links are many, and three of them lie in each record.
    std::uint16_t association;
    Side side;
    /// On the right side, the object's place in the left one's list when it was last looked up.
    std::uint32_t lastPlace = 0;
    std::shared_ptr<Record> other;

    bool operator==(const LinkEnd& end) const
    {
        return association == end.association && side == end.side && other == end.other;
    }
};

/// The links of one object. Most objects have at most three, which then lie in the list itself: a walk from
/// object to object reads one block of memory for each, and making or copying an object allocates nothing.
/// More move to the heap. Its count and room take eight bytes, so that a record keeps its object, whether
/// it exists, its space and three links in its first two cache lines.
class LinkList {
public:
    using value_type = LinkEnd;
    using iterator = LinkEnd*;
    using const_iterator = const LinkEnd*;
    using reverse_iterator = std::reverse_iterator<iterator>;

    LinkList() noexcept {}
    LinkList(const LinkList& other) { assign(other.begin(), other.end()); }
    LinkList(LinkList&& other) noexcept { TakeFrom(other); }
    LinkList& operator=(const LinkList& other)
    {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    LinkList& operator=(LinkList&& other) noexcept
    {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    ~LinkList() { Release(); }

    LinkEnd* data() noexcept { return IsInline() ? storage.ends : storage.heap; }
    const LinkEnd* data() const noexcept { return IsInline() ? storage.ends : storage.heap; }
    std::size_t size() const noexcept { return count; }
    bool empty() const noexcept { return count == 0; }

    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + count; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + count; }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    LinkEnd& back() noexcept { return data()[count - 1]; }

    /// Before `place`; the link may be one of this list's own.
    iterator insert(const_iterator place, const LinkEnd& link);
    iterator erase(const_iterator place);
    template <class Iterator>
    void assign(Iterator first, Iterator last)
    {
        clear();
        Reserve(static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first) std::construct_at(data() + count++, *first);
    }
    void clear() noexcept;

    bool operator==(const LinkList& other) const;

private:
    static constexpr std::uint32_t InlineCount = 3;

    bool IsInline() const noexcept { return room == InlineCount; }
    void Reserve(std::size_t wanted);
    /// Destroys the links and gives back the heap's block, leaving the list empty and inline.
    void Release() noexcept;
    /// Takes the other's links, which is left empty and inline.
    void TakeFrom(LinkList& other) noexcept;

    std::uint32_t count = 0;
    std::uint32_t room = InlineCount;
    union Storage {
        Storage() noexcept {}
        ~Storage() {}
        LinkEnd ends[InlineCount];
        LinkEnd* heap;
    } storage;
};

}  // namespace Ledra
