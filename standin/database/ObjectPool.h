#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace Ledra::ObjectPool {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEDRA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(LEDRA_ADDRESS_SANITIZER)
inline constexpr bool IsOn = false;
#else
inline constexpr bool IsOn = true;
#endif

/// The database's long-lived objects (records, objects, parameter values) are many and small, and a walk
/// through the model reads them one after another. The pool keeps them densely, on huge pages where the
/// system grants them, so that a large model misses fewer address translations. Each size has runs of its
/// own, so that objects of one kind made one after another, such as the records of a network, lie side by
/// side and a walk over them reads memory in order. It serves one thread.
///
/// A block of more than the largest size class comes from the ordinary heap. Under the address sanitizer
/// every block does, so that each object is still checked on its own.
void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;
/// What the pooled objects take now, as the heap's own figures count the rest.
std::size_t BytesInUse();

inline constexpr std::size_t CacheLine = 64;

/// Asks the processor for the first lines of what lies a little further on than the block. Objects of one
/// kind made one after another lie one after another, and a walk along a network made in order reads them
/// in that order; but each of its steps waits for the links of the one before, so the processor cannot see
/// the pattern and fetch ahead by itself. Only a hint: where the objects lie otherwise, it costs a little of
/// the memory's bandwidth.
inline void ReadAhead(const void* block, std::size_t lines)
{
    // Some sixteen records on: far enough to be at hand when a walk gets there, near enough to be in the
    // same run.
    constexpr std::uintptr_t Ahead = 48 * CacheLine;
    const auto ahead = reinterpret_cast<std::uintptr_t>(block) + Ahead;
    for (std::uintptr_t line = 0; line < lines; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(ahead + line * CacheLine));
}

/// Asks the processor for one line. Unlike the compiler's own hint, this stays where the request depends on a
/// test that the compiler can follow: it drops such a hint as having no effect.
inline void RequestLine(std::uintptr_t address)
{
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(*reinterpret_cast<const char*>(address)));
#else
    __builtin_prefetch(reinterpret_cast<const void*>(address));
#endif
}

/// Asks the processor for what lies around a block that a link leads to, when that lies far from the block
/// the link was read in. The records of an element (the element, its MEP object and its ports) are made
/// together and lie side by side, so a walk that reaches one of them soon reads the others: asked for at
/// once, they arrive together instead of one after another. A link to a near block is left to ReadAhead.
inline void ReadAroundFarEnd(const void* from, const void* to)
{
    // More than five records apart.
    constexpr std::uintptr_t Far = 16 * CacheLine;
    // About three records before and four after: all of an element's, wherever the link enters them.
    constexpr std::uintptr_t LinesBehind = 10;
    constexpr std::uintptr_t Lines = LinesBehind + 12;
    const auto near = reinterpret_cast<std::uintptr_t>(from);
    const auto far = reinterpret_cast<std::uintptr_t>(to);
    if ((far > near ? far - near : near - far) <= Far) return;
    const std::uintptr_t first = far - LinesBehind * CacheLine;
    for (std::uintptr_t line = 0; line < Lines; ++line) RequestLine(first + line * CacheLine);
}

/// For std::allocate_shared and the containers.
template <class T>
struct Allocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t));

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace Ledra::ObjectPool
