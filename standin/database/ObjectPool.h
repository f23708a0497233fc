#pragma once

#include <cstddef>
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
